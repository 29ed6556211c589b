#include "intake/stat_file.hpp"

#include <string_view>

#include "format/record_walker.hpp"

namespace tarnwick {
namespace {

// Applies the blocks of one file as the walker meets them.
class BlockReader final : public RecordVisitor {
  public:
    BlockReader(TrafficTables& tables, const Settings& settings)
        : tables_(tables), settings_(settings), filter_(settings.filter_sets.any_ignored_node()) {}

    void area_header(std::uint64_t /*offset*/, const StatRecordHeader& /*record*/,
                     const StatAreaHeader& header) override {
        header_ = header;
        area_ = &tables_.find_or_add_area(header.name());
        area_->msgs_in += header.msgs_in;
        area_->bytes_in += header.bytes_in / 100;
        area_->area_type = header.area_type;
    }

    // Runs for every node record: what the loop needs is held in locals, so
    // that no store to a node makes the compiler load it again.
    void node_records(const NodeRecordRun& run) override {
        const NodeRecordRun records = run;
        TrafficTables& tables = tables_;
        AreaEntry& area = *area_;
        const bool filter = filter_;
        // Room for the records at hand, not for the count the header
        // announced: a short file may announce 65,535.
        tables.expect_nodes(area, records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            const StatNodeRecord record = records[i];
            if (filter && !counts_node(record.address)) continue;
            AreaNode& node = tables.find_or_add_area_node(area, record.address);
            node.msgs_out += record.msgs_out;
            node.bytes_out += record.bytes_out / 100;
        }
    }

    // Only a block read to its end credits the added node.
    void block_end() override {
        if (area_->area_type == passthru_area_type || settings_.added_node.zone == 0) return;
        AreaNode& node = tables_.find_or_add_area_node(*area_, settings_.added_node);
        node.msgs_out += header_.msgs_in;
        node.bytes_out += header_.bytes_in / 100;
    }

  private:
    // Asked only when some node is ignored: most hubs ignore none.
    bool counts_node(const NodeAddress& address) const {
        return !is_node_ignored(settings_, address) || is_hub_area(settings_, header_.name());
    }

    TrafficTables& tables_;
    const Settings& settings_;
    const bool filter_;
    StatAreaHeader header_;
    AreaEntry* area_ = nullptr;
};

}  // namespace

void read_stat_file(ByteSource& file, TrafficTables& tables, const Settings& settings) {
    BlockReader reader(tables, settings);
    walk_records(file, reader);
}

}  // namespace tarnwick
