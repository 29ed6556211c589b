#include "dump/dump_records.hpp"

#include <cstring>

#include "dump/record_lines.hpp"
#include "format/record_walker.hpp"

namespace tarnwick::dump {
namespace {

// One line per record as the walker meets it; the problem that ended the
// walk, if any, is kept for the caller.
class Lister final : public RecordVisitor {
  public:
    explicit Lister(std::FILE* out) : out_(out) {}

    void area_header(std::uint64_t offset, const StatRecordHeader& record,
                     const StatAreaHeader& header) override {
        write_area_line(out_, offset, record, header);
    }

    void node_records(const NodeRecordRun& run) override {
        for (std::size_t i = 0; i < run.size(); ++i)
            write_node_line(out_, run.offset_of(i), run[i]);
    }

    void block_end() override {}

    void other_record(std::uint64_t offset, const StatRecordHeader& record,
                      std::uint64_t skipped) override {
        write_other_line(out_, offset, record);
        if (skipped == record.record_length) return;
        problem_ = Problem{offset + StatRecordHeader::size,
                           "record of type " + std::to_string(record.record_type) + " claims " +
                               std::to_string(record.record_length) + " bytes, only " +
                               std::to_string(skipped) + " left"};
    }

    void short_read(const ShortRead& where) override {
        problem_ =
            Problem{where.offset, piece_name(where) + " is short: " + std::to_string(where.got) +
                                      " of " + std::to_string(where.wanted) + " bytes"};
    }

    void file_end(std::uint64_t offset) override { write_end_line(out_, offset); }

    void read_failed(std::uint64_t offset, int error) override {
        problem_ = Problem{offset, std::string("reading failed: ") + std::strerror(error)};
    }

    const std::optional<Problem>& problem() const { return problem_; }

  private:
    std::FILE* out_;
    std::optional<Problem> problem_;
};

}  // namespace

std::optional<Problem> dump_records(ByteSource& source, std::FILE* out) {
    Lister lister(out);
    walk_records(source, lister);
    if (lister.problem()) write_problem_line(out, lister.problem()->offset, lister.problem()->what);
    return lister.problem();
}

}  // namespace tarnwick::dump
