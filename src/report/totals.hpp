#pragma once

#include <cstdint>

#include "config/settings.hpp"
#include "intake/traffic_tables.hpp"

namespace tarnwick {

/// Sets each non-ignored area's outbound sums from its nodes, and the grand
/// inbound totals (hundreds of bytes, messages) over the areas that sent
/// anything out.
void compute_totals(TrafficTables& tables, const Settings& settings, std::uint64_t& total_bytes_in,
                    std::uint64_t& total_msgs_in);

}  // namespace tarnwick
