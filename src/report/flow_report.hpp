#pragma once

#include <cstdint>
#include <cstdio>

#include "config/settings.hpp"
#include "intake/traffic_tables.hpp"

namespace tarnwick {

/// Writes the report body to `out`: one section per area that is not ignored,
/// then NODE TOTALS. Adds each node row's cost shares to its NodeTotal, so it
/// runs once per run, after compute_totals.
void write_report(std::FILE* out, TrafficTables& tables, const Settings& settings,
                  std::uint64_t total_bytes_in, std::uint64_t total_msgs_in);

}  // namespace tarnwick
