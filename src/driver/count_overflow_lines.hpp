#pragma once

#include "intake/traffic_tables.hpp"
#include "tool/console.hpp"

namespace tarnwick {

/// One problem line for each count of the tables held at the largest 64-bit
/// value: the report's figures for that area or node are that maximum, not
/// the true sum.
void report_count_overflows(const TrafficTables& tables, const Console& console);

}  // namespace tarnwick
