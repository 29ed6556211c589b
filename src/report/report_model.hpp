#pragma once

#include <vector>

#include "config/settings.hpp"
#include "format/node_address.hpp"
#include "intake/count_overflows.hpp"
#include "intake/traffic_tables.hpp"
#include "report/bill.hpp"
#include "report/report_sink.hpp"
#include "report/stat_file_outcome.hpp"

namespace tarnwick {

/// What makes a report's figures doubtful, learnt as they are computed.
struct ReportDoubts {
    /// The sums held at the largest 64-bit value: an area's outbound sums,
    /// a node's sums over the areas, or (with neither) the inbound totals.
    CountOverflows held;
    /// A bill that no node pays: the report says "(No node to bill.)".
    bool bill_without_payer = false;
    /// The excluded addresses that no row of NODE TOTALS has, in the order given.
    std::vector<NodeAddress> excluded_unseen;
};

/// Computes every figure of the report from the tables as read, the settings
/// and the outcomes of the statistics files, and streams them to `sink`: a
/// report of millions of rows is never held whole. With `bill`, the bill
/// follows NODE TOTALS.
ReportDoubts compute_report(const TrafficTables& tables, const Settings& settings,
                            const StatFileOutcomes& stat_files, ReportSink& sink,
                            const BillRequest* bill = nullptr);

}  // namespace tarnwick
