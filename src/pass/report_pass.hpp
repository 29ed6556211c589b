#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "config/settings.hpp"
#include "format/byte_source.hpp"
#include "intake/traffic_tables.hpp"
#include "report/bill.hpp"
#include "report/report_sink.hpp"
#include "report/stat_file_outcome.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

/// The one pass a report and a check share: reads every statistics file the
/// settings name, in the report's order, computes the report into `sink`
/// (with the bill when asked), and reports on `reading.diagnostics` every
/// problem met on the way: a file that cannot be opened, was not read whole
/// or holds no area block, a filter that matches nothing, a doubtful bill and
/// a count held at the maximum. A check is this pass with no report, so a
/// check and a report over the same files cannot disagree.
/// A report reads the files the other way round from how the configuration
/// names them; a check lists what it finds in the order they are named.
enum class FileOrder { report, as_named };

/// What the pass met, beyond what it reported, and what the report was
/// made from: the history records the tables and the files' outcomes.
struct PassSummary {
    std::size_t stat_files_opened = 0;
    std::unique_ptr<TrafficTables> tables;
    StatFileOutcomes stat_files;
};

/// `bill` is the bill to end the report with; null for none.
PassSummary read_and_compute(const Settings& settings, SettingsReading& reading,
                             const BillRequest* bill, ReportSink& sink,
                             FileOrder order = FileOrder::report);

/// One statistics file, opened as `name`, into the tables: how its reading
/// ended, with a finding on `diagnostics` for a file not read whole, changed
/// while read or without an area block. The pass does this for every file.
StatFileOutcome read_opened_stat_file(const std::string& name, ByteSource& source,
                                      TrafficTables& tables, const Settings& settings,
                                      Diagnostics& diagnostics);

/// The rest of the pass, once every file is in `tables`: each filter that
/// matched nothing, the report computed into `sink`, and its doubts, all
/// reported on `reading.diagnostics`.
void compute_read_report(const TrafficTables& tables, const Settings& settings,
                         const StatFileOutcomes& stat_files, const SettingsReading& reading,
                         const BillRequest* bill, ReportSink& sink);

}  // namespace tarnwick
