#include "report/totals.hpp"

namespace tarnwick {

void compute_totals(TrafficTables& tables, const Settings& settings, std::uint64_t& total_bytes_in,
                    std::uint64_t& total_msgs_in) {
    total_bytes_in = 0;
    total_msgs_in = 0;
    for (AreaEntry& area : tables.areas()) {
        if (is_area_ignored(settings, area.name)) continue;
        area.bytes_out = 0;
        area.msgs_out = 0;
        for (const AreaNode& node : area.nodes) {
            area.bytes_out += node.bytes_out;
            area.msgs_out += node.msgs_out;
        }
        if (area.bytes_out != 0 || area.msgs_out != 0) {
            total_bytes_in += area.bytes_in;
            total_msgs_in += area.msgs_in;
        }
    }
}

}  // namespace tarnwick
