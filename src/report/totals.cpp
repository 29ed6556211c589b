#include "report/totals.hpp"

#include "tool/saturating_add.hpp"

namespace tarnwick {
namespace {

// Adds a pair of counters to a pair of sums, each held at the maximum rather
// than wrapped; true when either was.
bool add_pair(std::uint64_t& bytes_sum, std::uint64_t& msgs_sum, std::uint64_t bytes,
              std::uint64_t msgs) {
    const bool bytes_held = saturating_add(bytes_sum, bytes);
    const bool msgs_held = saturating_add(msgs_sum, msgs);
    return bytes_held || msgs_held;
}

}  // namespace

InboundTotals compute_totals(TrafficTables& tables, const Settings& settings) {
    InboundTotals totals;
    for (AreaEntry& area : tables.areas()) {
        if (is_area_ignored(settings, area.name)) continue;
        area.bytes_out = 0;
        area.msgs_out = 0;
        for (const AreaNode& node : area.nodes) {
            if (add_pair(area.bytes_out, area.msgs_out, node.bytes_out, node.msgs_out)) {
                tables.note_overflow({&area, std::nullopt});
            }
        }
        if (area.bytes_out != 0 || area.msgs_out != 0) {
            if (add_pair(totals.bytes_in, totals.msgs_in, area.bytes_in, area.msgs_in)) {
                tables.note_overflow({});
            }
        }
    }
    return totals;
}

}  // namespace tarnwick
