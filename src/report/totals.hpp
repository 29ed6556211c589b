#pragma once

#include <cstdint>

#include "config/settings.hpp"
#include "intake/area_entry.hpp"
#include "intake/traffic_tables.hpp"
#include "tool/saturating_add.hpp"

namespace tarnwick {

/// What an area sent out: the sums over its nodes.
struct OutboundSums {
    std::uint64_t bytes_out = 0;  ///< hundreds of bytes
    std::uint64_t msgs_out = 0;
    bool held = false;  ///< a sum stopped at the largest 64-bit value

    bool any() const { return bytes_out != 0 || msgs_out != 0; }
};

/// All inbound traffic the report shares out: the sums over the areas that
/// sent anything out.
struct InboundTotals {
    std::uint64_t bytes_in = 0;  ///< hundreds of bytes
    std::uint64_t msgs_in = 0;
    bool held = false;  ///< a sum stopped at the largest 64-bit value
};

/// Every sum of counters the report makes goes through here: a sum that would
/// pass the largest 64-bit value is held there, and `held` says so, rather
/// than wrap round to a small and wrong figure. Inline: it runs for every
/// node of every area, twice.
inline void add_count(std::uint64_t& sum, std::uint64_t value, bool& held) {
    if (saturating_add(sum, value)) held = true;
}

/// The outbound sums of one area of `tables`.
OutboundSums outbound_sums(const TrafficTables& tables, const AreaEntry& area);

/// The inbound totals over the areas that are not ignored and sent anything out.
InboundTotals inbound_totals(const TrafficTables& tables, const Settings& settings);

}  // namespace tarnwick
