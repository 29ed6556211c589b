#pragma once

#include <cstdint>

#include "config/settings.hpp"
#include "intake/traffic_tables.hpp"

namespace tarnwick {

/// All inbound traffic the report shares out: the sums over the areas that
/// sent anything out.
struct InboundTotals {
    std::uint64_t bytes_in = 0;  ///< hundreds of bytes
    std::uint64_t msgs_in = 0;
};

/// Sets each non-ignored area's outbound sums from its nodes, and returns the
/// inbound totals over the areas that sent anything out. A sum past the
/// largest 64-bit value is held there and noted in the tables.
InboundTotals compute_totals(TrafficTables& tables, const Settings& settings);

}  // namespace tarnwick
