/*
 * Checks one statistics file by walking its records and turns what went wrong into findings.
 * walk_records drives a Checker, which adds area names and node addresses to the caller's
 * SeenInStatFiles and keeps the text of a cut for itself. Once the walk is over, check_stat_file
 * reads the Checker's results and reports the cut, the lack of area blocks, or both.
 */
#include "driver/stat_check.hpp"

#include <cstring>
#include <optional>

#include "driver/stat_file_findings.hpp"
#include "format/node_address.hpp"
#include "format/record_walker.hpp"
#include "tool/ascii_case.hpp"

namespace tarnwick {
namespace {

// A piece with 5 of 16 bytes present reads "is short, 5 of 16 bytes".
std::string what_was_cut(const ShortRead& where) {
    std::string text = "at byte " + std::to_string(where.offset) + ": " + piece_name(where) +
                       " is short, " + std::to_string(where.got) + " of " +
                       std::to_string(where.wanted) + " bytes; reading stopped there";
    if (where.piece == RecordPiece::node_record) {
        text += ", and the block's remaining node records and its added-node credit are lost";
    }
    return text;
}

class Checker final : public RecordVisitor {
  public:
    explicit Checker(SeenInStatFiles& seen) : seen_(seen) {}

    void area_header(std::uint64_t, const StatRecordHeader&,
                     const StatAreaHeader& header) override {
        // Counted per Checker and so per file, while seen_ may gather several files: a file
        // without areas is noticed even when an earlier one had some.
        ++area_blocks_;
        seen_.areas.insert(folded_ascii(header.name()));
    }
    void node_records(const NodeRecordRun& run) override {
        for (std::size_t i = 0; i < run.size(); ++i)
            seen_.nodes.insert(address_key(run[i].address));
    }
    void block_end() override {}
    void other_record(std::uint64_t offset, const StatRecordHeader& record,
                      std::uint64_t skipped) override {
        // A record skipped in full is no problem. One that claims 100 bytes with 40 left is a cut,
        // placed just after its header, where the missing body begins.
        if (skipped == record.record_length) return;
        cut_ = "at byte " + std::to_string(offset + StatRecordHeader::size) + ": record of type " +
               std::to_string(record.record_type) + " claims " +
               std::to_string(record.record_length) + " bytes, only " + std::to_string(skipped) +
               " left; reading stopped there";
    }
    void short_read(const ShortRead& where) override { cut_ = what_was_cut(where); }
    void read_failed(std::uint64_t offset, int error) override {
        // Replaces the default kind, so that a failing read is told apart from a file that is
        // merely too short.
        kind_ = "stat-file-read-error";
        cut_ = "at byte " + std::to_string(offset) + ": reading failed: " + std::strerror(error) +
               "; reading stopped there";
    }

    std::uint64_t area_blocks() const { return area_blocks_; }
    const std::optional<std::string>& cut() const { return cut_; }
    const char* kind() const { return kind_; }

  private:
    SeenInStatFiles& seen_;
    std::uint64_t area_blocks_ = 0;
    std::optional<std::string> cut_;
    const char* kind_ = "stat-file-cut";
};

}  // namespace

void check_stat_file(const std::string& name, ByteSource& file, SeenInStatFiles& seen,
                     Diagnostics& diagnostics) {
    Checker checker(seen);
    const WalkOutcome outcome = walk_records(file, checker);
    // The cut is reported first. A file cut before its first area header gets both findings,
    // unless a read error ended it.
    if (checker.cut()) {
        diagnostics.report({name, 0, Severity::error, checker.kind(), *checker.cut(), {}});
    }
    // A file that could not be read has said so: its areas are not missing.
    if (checker.area_blocks() == 0 && outcome.read_error == 0) {
        diagnostics.report(stat_file_without_areas(name));
    }
}

}  // namespace tarnwick
