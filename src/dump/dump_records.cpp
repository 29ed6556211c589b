/*
 * Prints a listing while the file is being walked: the walker calls back for each piece it
 * decodes, and the visitor here writes the lines straight to the output, keeping no records.
 */
#include "dump/dump_records.hpp"

#include "dump/record_lines.hpp"

namespace tarnwick::dump {
namespace {

// One line per record as the walker meets it.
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
                      std::uint64_t /*skipped*/) override {
        // The walker reports a record cut short here too, so its line comes before the problem
        // line.
        write_other_line(out_, offset, record);
    }

    void file_end(std::uint64_t offset) override { write_end_line(out_, offset); }

  private:
    std::FILE* out_;
};

}  // namespace

WalkOutcome dump_records(ByteSource& source, std::FILE* out) {
    Lister lister(out);
    const WalkOutcome outcome = walk_records(source, lister);
    // A damaged walk never reaches file_end, so a listing closes with either this line or the end
    // line.
    if (outcome.damage) write_problem_line(out, outcome.damage->offset, describe(*outcome.damage));
    return outcome;
}

}  // namespace tarnwick::dump
