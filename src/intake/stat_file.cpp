#include "intake/stat_file.hpp"

#include <span>
#include <string_view>

namespace tarnwick {
namespace {

bool counts_node(const Settings& settings, const NodeAddress& address, std::string_view area) {
    return !is_node_ignored(settings, address) || is_hub_area(settings, area);
}

// Adds a run of node records, `filter` telling whether any node is ignored:
// most hubs ignore none, and then no record needs the lists asked.
void add_node_records(std::span<const std::uint8_t> records, AreaEntry& area,
                      std::string_view area_name, bool filter, TrafficTables& tables,
                      const Settings& settings) {
    for (std::size_t at = 0; at < records.size(); at += StatNodeRecord::size) {
        const StatNodeRecord record = decode_node_record(records.data() + at);
        if (filter && !counts_node(settings, record.address, area_name)) continue;
        AreaNode& node = tables.find_or_add_area_node(area, record.address);
        node.msgs_out += record.msgs_out;
        node.bytes_out += record.bytes_out / 100;
    }
}

void credit_added_node(AreaEntry& area, const StatAreaHeader& header, TrafficTables& tables,
                       const Settings& settings) {
    if (area.area_type == passthru_area_type || settings.added_node.zone == 0) return;
    AreaNode& node = tables.find_or_add_area_node(area, settings.added_node);
    node.msgs_out += header.msgs_in;
    node.bytes_out += header.bytes_in / 100;
}

}  // namespace

void read_stat_file(ByteSource& file, TrafficTables& tables, const Settings& settings) {
    while (const std::uint8_t* bytes = file.take(StatRecordHeader::size)) {
        const StatRecordHeader record = decode_record_header(bytes);
        if (record.record_type != area_block_type) {
            file.skip(record.record_length);
            continue;
        }
        const std::uint8_t* header_bytes = file.take(StatAreaHeader::size);
        if (header_bytes == nullptr) return;
        const StatAreaHeader header = decode_area_header(header_bytes);
        AreaEntry& area = tables.find_or_add_area(header.name());
        read_area_block(file, area, header, tables, settings);
    }
}

void read_area_block(ByteSource& file, AreaEntry& area, const StatAreaHeader& header,
                     TrafficTables& tables, const Settings& settings) {
    area.msgs_in += header.msgs_in;
    area.bytes_in += header.bytes_in / 100;
    area.area_type = header.area_type;
    tables.expect_nodes(area, header.node_count);

    const bool filter = !settings.ignored_nodes.empty();
    for (std::size_t left = header.node_count; left > 0;) {
        const auto records = file.take_records(StatNodeRecord::size, left);
        if (records.empty()) return;  // a short block credits no added node
        add_node_records(records, area, header.name(), filter, tables, settings);
        left -= records.size() / StatNodeRecord::size;
    }
    credit_added_node(area, header, tables, settings);
}

}  // namespace tarnwick
