#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "format/node_address.hpp"
#include "report/bill.hpp"
#include "report/percent.hpp"
#include "report/period_change.hpp"
#include "report/stat_file_outcome.hpp"
#include "report/wide.hpp"

namespace tarnwick {

// The report's figures as the model hands them over: everything a renderer
// writes, computed. Byte figures are in bytes; the statistics files count
// hundreds, and a hundred times a 64-bit count needs a Wide.

/// What stands before the areas: the statistics files the configuration
/// named and the inbound totals every share is taken of.
struct ReportOpening {
    std::span<const StatFileOutcome> stat_files;  ///< in the order read
    Wide total_bytes_in = 0;
    std::uint64_t total_msgs_in = 0;
    /// The recorded period the figures' changes are since (--history); none
    /// when they carry none.
    std::optional<std::string_view> previous_period{};
};

/// The figures of one area's section.
struct AreaFigures {
    std::string_view name;  ///< as first read; valid while the sink call lasts
    bool passthru = false;  ///< the area's type is pass-through
    Wide bytes_in = 0;
    Wide bytes_out = 0;
    std::uint64_t msgs_in = 0;
    std::uint64_t msgs_out = 0;
    std::optional<Percentage> bytes_in_share;  ///< of all inbound bytes; none when that is 0
    std::optional<Percentage> msgs_in_share;   ///< of all inbound messages; none when that is 0
    /// Both totals and both outbound sums are non-zero: only then are there node rows.
    bool has_node_table = false;
    /// Since ReportOpening::previous_period; none when that period had no
    /// such area, or there is none.
    std::optional<AreaChange> change{};
};

/// One row of an area's node table.
struct NodeRowFigures {
    NodeAddress address;
    Wide bytes_out = 0;
    std::uint64_t msgs_out = 0;
    Percentage bytes_part;  ///< of the area's outbound bytes
    Percentage msgs_part;   ///< of the area's outbound messages
    /// TBCst and TMCst: the node's part of the area's outbound traffic times
    /// the area's part of all inbound traffic, in percent.
    double bytes_cost = 0.0;
    double msgs_cost = 0.0;
};

/// One row of NODE TOTALS: a node's cost shares summed over every node table.
struct NodeTotalFigures {
    NodeAddress address;
    double bytes_cost = 0.0;
    double msgs_cost = 0.0;
    Wide bytes_out = 0;  ///< summed over the areas of the report
    std::uint64_t msgs_out = 0;
    /// Since ReportOpening::previous_period; none when that period had no
    /// such node, or there is none.
    std::optional<ShareChange> change{};
};

/// One of the areas with the most inbound bytes.
struct LargeAreaFigures {
    std::string_view name;  ///< as first read; valid while the sink call lasts
    Wide bytes_in = 0;
    std::optional<Percentage> bytes_in_share;  ///< as in AreaFigures
    bool passthru = false;                     ///< the area's type is pass-through
};

/// The areas of the report with the most inbound bytes, largest first (of
/// equal ones, the first in report order), and the others summed: what a
/// chart of the areas needs, which the areas' stream alone cannot give
/// before its end.
struct LargestAreasFigures {
    std::span<const LargeAreaFigures> largest;
    std::uint64_t rest_count = 0;  ///< the areas not among the largest
    Wide rest_bytes_in = 0;
    /// Of all inbound bytes; none when that is 0 or the sum passes 64-bit hundreds.
    std::optional<Percentage> rest_share;
};

/// One node's part of the bill.
struct BillPayerFigures {
    NodeAddress address;
    Percentage percent;  ///< of the payers' summed weight
    std::uint64_t units = 0;
};

/// The bill: its amount split among the payers, in NODE TOTALS order. No
/// payer when every weight is 0 or every node is excluded.
struct BillFigures {
    std::uint64_t units = 0;  ///< the amount in units of its last decimal
    unsigned decimals = 0;
    BillWeight by = BillWeight::bytes;
    std::span<const NodeAddress> excluded;
    std::span<const BillPayerFigures> payers;
};

/// Takes the report's figures one at a time, in report order: report_begins;
/// for each area that is not ignored area_begins, its node rows (when it has
/// a node table) and area_ends; then largest_areas, node_totals_begin, one node_total per
/// node, bill when a bill was asked for, and report_ends. A figure handed over is only valid during
/// the call.
class ReportSink {
  public:
    virtual ~ReportSink() = default;
    virtual void report_begins(const ReportOpening& opening) = 0;
    virtual void area_begins(const AreaFigures& area) = 0;
    virtual void node_row(const NodeRowFigures& row) = 0;
    virtual void area_ends(const AreaFigures& area) = 0;
    virtual void largest_areas(const LargestAreasFigures& largest) = 0;
    virtual void node_totals_begin() = 0;
    virtual void node_total(const NodeTotalFigures& total) = 0;
    virtual void bill(const BillFigures& bill) = 0;
    virtual void report_ends() = 0;
};

/// A sink that hands every figure on to another: what keeps some figures
/// as they pass overrides their calls, and hands them on too.
class ForwardingSink : public ReportSink {
  public:
    explicit ForwardingSink(ReportSink& next) : next_(next) {}
    void report_begins(const ReportOpening& opening) override { next_.report_begins(opening); }
    void area_begins(const AreaFigures& area) override { next_.area_begins(area); }
    void node_row(const NodeRowFigures& row) override { next_.node_row(row); }
    void area_ends(const AreaFigures& area) override { next_.area_ends(area); }
    void largest_areas(const LargestAreasFigures& largest) override {
        next_.largest_areas(largest);
    }
    void node_totals_begin() override { next_.node_totals_begin(); }
    void node_total(const NodeTotalFigures& total) override { next_.node_total(total); }
    void bill(const BillFigures& bill) override { next_.bill(bill); }
    void report_ends() override { next_.report_ends(); }

  private:
    ReportSink& next_;
};

/// A sink that takes every figure and writes nothing: a check computes the
/// report only for what the computing finds wrong. A check of a few figures
/// overrides those.
class NoReport : public ReportSink {
  public:
    void report_begins(const ReportOpening&) override {}
    void area_begins(const AreaFigures&) override {}
    void node_row(const NodeRowFigures&) override {}
    void area_ends(const AreaFigures&) override {}
    void largest_areas(const LargestAreasFigures&) override {}
    void node_totals_begin() override {}
    void node_total(const NodeTotalFigures&) override {}
    void bill(const BillFigures&) override {}
    void report_ends() override {}
};

}  // namespace tarnwick
