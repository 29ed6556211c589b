#pragma once

#include "config/settings.hpp"
#include "format/node_address.hpp"
#include "intake/count_overflows.hpp"
#include "intake/traffic_tables.hpp"
#include "report/bill.hpp"
#include "report/report_sink.hpp"
#include "report/stat_file_outcome.hpp"

namespace tarnwick {

/// Computes every figure of the report from the tables as read, the settings
/// and the outcomes of the statistics files, and streams them to `sink`: a
/// report of millions of rows is never held whole. With `bill`, the bill
/// follows NODE TOTALS. Returns the sums it held at the largest 64-bit
/// value: an area's outbound sums, or (with no area) the inbound totals.
CountOverflows compute_report(const TrafficTables& tables, const Settings& settings,
                              const StatFileOutcomes& stat_files, ReportSink& sink,
                              const BillRequest* bill = nullptr);

}  // namespace tarnwick
