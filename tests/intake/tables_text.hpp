#pragma once

#include <string>

#include "format/node_address.hpp"
#include "intake/traffic_tables.hpp"

namespace tarnwick::testing {

/// The tables in report order, one line per area, so a test can state what it
/// expects as the data reads:
///   "NAME msgs_in/bytes_in tTYPE: addr msgs/bytes, addr msgs/bytes\n"
///   ...
///   "totals: addr addr"
inline std::string tables_text(const TrafficTables& tables) {
    std::string text;
    for (const AreaEntry& area : tables.areas()) {
        text += std::string(area.name) + " " + std::to_string(area.msgs_in) + "/" +
                std::to_string(area.bytes_in) + " t" + std::to_string(area.area_type) + ":";
        const char* separator = " ";
        for (const AreaNode& node : area.nodes_newest_first()) {
            text += separator + format_address(node.address) + " " +
                    std::to_string(tables.traffic(node).msgs_out) + "/" +
                    std::to_string(tables.traffic(node).bytes_out);
            separator = ", ";
        }
        text += "\n";
    }
    text += "totals:";
    for (const BilledAddress& total : tables.billed_addresses())
        text += " " + format_address(total.address);
    return text;
}

}  // namespace tarnwick::testing
