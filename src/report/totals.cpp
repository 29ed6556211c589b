#include "report/totals.hpp"

namespace tarnwick {

InboundTotals compute_totals(TrafficTables& tables, const Settings& settings) {
    InboundTotals totals;
    for (AreaEntry& area : tables.areas()) {
        if (settings.is_area_ignored(area.name)) continue;
        area.bytes_out = 0;
        area.msgs_out = 0;
        for (const AreaNode& node : area.nodes) {
            area.bytes_out += node.bytes_out;
            area.msgs_out += node.msgs_out;
        }
        if (area.bytes_out != 0 || area.msgs_out != 0) {
            totals.bytes_in += area.bytes_in;
            totals.msgs_in += area.msgs_in;
        }
    }
    return totals;
}

}  // namespace tarnwick
