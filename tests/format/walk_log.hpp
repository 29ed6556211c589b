#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "format/node_address.hpp"
#include "format/record_walker.hpp"

namespace tarnwick::testing {

/// Every call of a walk as one line of text, every field included, so a
/// test states what the walker must meet as the file reads. Node records are
/// listed one by one: how the buffer splits them into runs does not show.
class WalkLog : public RecordVisitor {
  public:
    void area_header(std::uint64_t offset, const StatRecordHeader& record,
                     const StatAreaHeader& header) override {
        add("area @" + std::to_string(offset) + " \"" + std::string(header.name()) + "\" msgs_in=" +
            std::to_string(header.msgs_in) + " bytes_in=" + std::to_string(header.bytes_in) +
            " nodes=" + std::to_string(header.node_count) + " type=" +
            std::to_string(header.area_type) + " length=" + std::to_string(record.record_length));
    }

    void node_records(const NodeRecordRun& run) override {
        for (std::size_t i = 0; i < run.size(); ++i) {
            const StatNodeRecord node = run[i];
            add("node @" + std::to_string(run.offset_of(i)) + " " + format_address(node.address) +
                " " + std::to_string(node.msgs_out) + " " + std::to_string(node.bytes_out));
        }
    }

    void block_end() override { add("block end"); }

    void other_record(std::uint64_t offset, const StatRecordHeader& record,
                      std::uint64_t skipped) override {
        add("other @" + std::to_string(offset) + " type=" + std::to_string(record.record_type) +
            " length=" + std::to_string(record.record_length) +
            " skipped=" + std::to_string(skipped));
    }

    void damaged(const StatDamage& damage) override {
        const std::string where = " @" + std::to_string(damage.offset);
        switch (damage.kind) {
            case StatDamage::Kind::read_error:
                add("read failed" + where);
                return;
            case StatDamage::Kind::overlong_record:
                return;  // the other record's line has told it
            case StatDamage::Kind::changed:
                add("changed" + where + ": " + describe(damage));
                return;
            case StatDamage::Kind::short_piece:
                add("short " + piece_name(damage) + where + ": " + std::to_string(damage.got) +
                    " of " + std::to_string(damage.wanted));
                return;
        }
    }

    void file_end(std::uint64_t offset) override { add("end @" + std::to_string(offset)); }

    const std::vector<std::string>& lines() const { return lines_; }

  private:
    void add(std::string line) { lines_.push_back(std::move(line)); }

    std::vector<std::string> lines_;
};

/// How a walk ended, as the last line of a log.
inline std::string outcome_line(const WalkOutcome& outcome) {
    return outcome.whole() ? "whole" : "stopped @" + std::to_string(outcome.damage->offset);
}

/// The log of walking `bytes`.
inline std::vector<std::string> walk_log(std::span<const std::uint8_t> bytes) {
    ByteSource source(bytes);
    WalkLog log;
    walk_records(source, log);
    return log.lines();
}

/// The log of walking `bytes` with the walk's outcome as its last line.
inline std::vector<std::string> walk_log_and_outcome(std::span<const std::uint8_t> bytes) {
    ByteSource source(bytes);
    WalkLog log;
    const WalkOutcome outcome = walk_records(source, log);
    std::vector<std::string> lines = log.lines();
    lines.push_back(outcome_line(outcome));
    return lines;
}

}  // namespace tarnwick::testing
