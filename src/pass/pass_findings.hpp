#pragma once

#include <string>

#include "config/settings.hpp"
#include "intake/traffic_tables.hpp"
#include "report/report_model.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

// The findings of the pass beyond each file's bytes: the filters against
// what was read, and the doubts of the computed report.

/// Where a finding about the command line stands, in the GNU form.
inline constexpr char command_line_place[] = "tarnwick";

/// An ignorenode, ignorearea or hubarea entry that matched nothing read. A
/// hubarea that matches no area is an error: the counts it was to keep are lost.
Finding unmatched_filter(const SettingsReading& reading, const WrittenFilter& filter);

/// Every ignorenode, ignorearea and hubarea entry that matches nothing read
/// into `tables`. The first two are warnings, which only a check shows.
void report_unmatched_filters(const SettingsReading& reading, const TrafficTables& tables);

/// What makes the computed report doubtful: each --bill-exclude address
/// that no row of NODE TOTALS has, a bill that no node pays, and each count
/// held at the maximum, in the tables or in the report's sums. The first
/// and the last have console lines of their own, in every run.
void report_doubts(const ReportDoubts& doubts, const TrafficTables& tables,
                   const std::string& config_name, Diagnostics& diagnostics);

}  // namespace tarnwick
