/*
 * Sums the counters of one area's nodes, and uses those sums to decide which areas' inbound
 * counters enter the report-wide totals.
 */
#include "report/totals.hpp"

namespace tarnwick {

OutboundSums outbound_sums(const TrafficTables& tables, const AreaEntry& area) {
    OutboundSums sums;
    for (const AreaNode& node : area.nodes) {
        const NodeTraffic traffic = tables.traffic(node);
        add_count(sums.bytes_out, traffic.bytes_out, sums.held);
        add_count(sums.msgs_out, traffic.msgs_out, sums.held);
    }
    return sums;
}

InboundTotals inbound_totals(const TrafficTables& tables, const Settings& settings) {
    InboundTotals totals;
    for (const AreaEntry& area : tables.areas()) {
        // An area whose nodes sent nothing is left out even when its own inbound counters are not
        // zero.
        if (settings.is_area_ignored(area.name) || !outbound_sums(tables, area).any()) continue;
        add_count(totals.bytes_in, area.bytes_in, totals.held);
        add_count(totals.msgs_in, area.msgs_in, totals.held);
    }
    return totals;
}

}  // namespace tarnwick
