#include "intake/stat_file.hpp"

#include <optional>
#include <string_view>

#include "format/record_walker.hpp"
#include "format/stat_records.hpp"
#include "tool/assert.hpp"
#include "tool/saturating_add.hpp"

namespace tarnwick {
namespace {

// Adds a record's traffic to an area's pair of counters, bytes in hundreds,
// each held at the maximum rather than wrapped; true when either was.
bool add_inbound(std::uint64_t& msgs, std::uint64_t& hundreds, std::uint32_t msgs_read,
                 std::uint32_t bytes_read) {
    const bool msgs_held = saturating_add(msgs, msgs_read);
    const bool bytes_held = saturating_add(hundreds, bytes_read / 100);
    return msgs_held || bytes_held;
}

// Applies the blocks of one file as the walker meets them.
class BlockReader final : public RecordVisitor {
  public:
    BlockReader(TrafficTables& tables, const Settings& settings)
        : tables_(tables), settings_(settings), filter_(settings.any_ignored_node()) {}

    void area_header(std::uint64_t /*offset*/, const StatRecordHeader& /*record*/,
                     const StatAreaHeader& header) override {
        header_ = header;
        area_.emplace(tables_.find_or_add_area(header.name()));
        AreaEntry& entry = area_->entry();
        if (add_inbound(entry.msgs_in, entry.bytes_in, header.msgs_in, header.bytes_in)) {
            tables_.note_overflow({&entry, std::nullopt});
        }
        entry.area_type = header.area_type;
        hub_area_ = filter_ && settings_.is_hub_area(header.name());
    }

    // Runs for every run of node records; the cursor is a local for the
    // loop, so that no store to a node makes the compiler load its place
    // again. Most hubs ignore no node, and their loop has no filter in it.
    void node_records(const NodeRecordRun& run) override {
        TARNWICK_ASSERT(area_.has_value(), "node records before any area header");
        TrafficTables::AreaCursor area = *area_;
        // Room for the records at hand, not for the count the header
        // announced: a short file may announce 65,535.
        area.expect_nodes(run.size());
        const auto held = [&](NodeAddress address) {
            tables_.note_overflow({&area.entry(), address});
        };
        if (filter_) {
            area.add_records(
                run,
                [this](NodeAddress address) {
                    if (!settings_.is_node_ignored(address)) return true;
                    tables_.note_ignored_node(address);
                    return hub_area_;
                },
                held);
        } else {
            area.add_records(
                run, [](NodeAddress) { return true; }, held);
        }
        *area_ = area;
    }

    // Only a block read to its end credits the added node.
    void block_end() override {
        TARNWICK_ASSERT(area_.has_value(), "a block ends before any area header");
        const NodeAddress added = settings_.added_node();
        if (area_->entry().area_type == passthru_area_type || added.zone == 0) return;
        if (area_->add(added, header_.msgs_in, header_.bytes_in / 100)) {
            tables_.note_overflow({&area_->entry(), added});
        }
    }

  private:
    TrafficTables& tables_;
    const Settings& settings_;
    const bool filter_;      // some node is ignored: most hubs ignore none
    bool hub_area_ = false;  // the block's area keeps the counts of ignored nodes
    StatAreaHeader header_;
    std::optional<TrafficTables::AreaCursor> area_;
};

}  // namespace

WalkOutcome read_stat_file(ByteSource& file, TrafficTables& tables, const Settings& settings) {
    BlockReader reader(tables, settings);
    return walk_records(file, reader);
}

}  // namespace tarnwick
