#pragma once

#include <string>

#include "config/settings.hpp"
#include "driver/command_line.hpp"
#include "driver/payer_watch.hpp"
#include "intake/traffic_tables.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

// The findings of a run that lie outside the configuration's lines and the
// statistics files' bytes: the command line, the filters against what was
// read, and the bill.

/// Where a finding about the command line stands, in the GNU form.
inline constexpr char command_line_place[] = "tarnwick";

/// Each positional that is neither the configuration's name nor "/f": it
/// is not read, and a second configuration name is not what the operator meant.
void report_ignored_arguments(const CommandLine& line, Diagnostics& diagnostics);

/// An ignorenode, ignorearea or hubarea entry that matched nothing read. A
/// hubarea that matches no area is an error: the counts it was to keep are lost.
Finding unmatched_filter(const SettingsReading& reading, const WrittenFilter& filter);

/// Every hubarea entry that names no area of the tables.
void report_unmatched_hub_areas(const SettingsReading& reading, const TrafficTables& tables);

/// A bill that no node pays, and each --bill-exclude address that no row of
/// NODE TOTALS has. The second has a console line of its own, in every run.
void report_bill_findings(const PayerWatch& watched, const std::string& config_name,
                          Diagnostics& diagnostics);

}  // namespace tarnwick
