// The report's figures as the model computes them: percentages, cost shares,
// the NODE TOTALS sums and the order in which they are handed over.
#include "report/report_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "report_fixtures.hpp"

namespace tarnwick {
namespace {

using report_test::add_area;
using report_test::add_inbound_elsewhere;
using report_test::record_report;
using report_test::RecordedReport;
using testing::address;

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// How the text report prints a cost share in a node row.
std::string printed(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

double as_double(std::uint64_t counter) { return static_cast<double>(counter); }

// A cost share as the report has always evaluated it: both quotients, their
// product, then times 100.
double share_in_report_order(std::uint64_t node_out, std::uint64_t area_out, std::uint64_t area_in,
                             std::uint64_t total_in) {
    return ((as_double(node_out) / as_double(area_out)) *
            (as_double(area_in) / as_double(total_in))) *
           100.0;
}

// The same share with the area's part made a percentage first.
double share_with_area_percentage_first(std::uint64_t node_out, std::uint64_t area_out,
                                        std::uint64_t area_in, std::uint64_t total_in) {
    return (as_double(node_out) / as_double(area_out)) *
           ((as_double(area_in) / as_double(total_in)) * 100.0);
}

const NodeRowFigures& row_of(const report_test::RecordedArea& area, const char* node) {
    const auto found = std::ranges::find(area.rows, address(node), &NodeRowFigures::address);
    if (found == area.rows.end()) throw std::runtime_error(std::string("no row of ") + node);
    return *found;
}

const NodeTotalFigures& total_of(const RecordedReport& report, const char* node) {
    const auto found =
        std::ranges::find(report.node_totals, address(node), &NodeTotalFigures::address);
    if (found == report.node_totals.end())
        throw std::runtime_error(std::string("no total of ") + node);
    return *found;
}

// One area whose node 1:1/1 sends `node_out` of its `area_out` messages (and
// as many hundreds of bytes), the rest going to 1:1/2; `area_in` came in.
AreaEntry& add_shared_area(TrafficTables& tables, std::string_view name, std::uint64_t node_out,
                           std::uint64_t area_out, std::uint64_t area_in) {
    AreaEntry& area = add_area(tables, name, area_in, area_in, {{"1:1/1", node_out, node_out}});
    if (area_out > node_out) {
        add_area(tables, name, area_in, area_in,
                 {{"1:1/2", area_out - node_out, area_out - node_out}});
    }
    return area;
}

// ---------------------------------------------------------------------------
// One node row
// ---------------------------------------------------------------------------

struct RowCase {
    std::uint64_t node_out;
    std::uint64_t area_out;
    std::uint64_t area_in;
    std::uint64_t total_in;
    Percentage part;
    const char* cost;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.node_out << " of " << c.area_out << ", area " << c.area_in << " of " << c.total_in;
}

class NodeRow : public ::testing::TestWithParam<RowCase> {};

// The same counts for bytes and messages give the same figures in both columns.
TEST_P(NodeRow, TruncatesItsPartsAndKeepsItsCostSharesWhole) {
    const RowCase& c = GetParam();
    TrafficTables tables;
    add_shared_area(tables, "AREA", c.node_out, c.area_out, c.area_in);
    add_inbound_elsewhere(tables, c.total_in - c.area_in, c.total_in - c.area_in);

    const RecordedReport report = record_report(tables, {});

    const NodeRowFigures& row = row_of(report.area("AREA"), "1:1/1");
    EXPECT_EQ(row.bytes_out, Wide{c.node_out} * 100);
    EXPECT_EQ(row.msgs_out, c.node_out);
    EXPECT_EQ(row.bytes_part, c.part);
    EXPECT_EQ(row.msgs_part, c.part);
    const double share = share_in_report_order(c.node_out, c.area_out, c.area_in, c.total_in);
    EXPECT_EQ(bits(row.bytes_cost), bits(share));
    EXPECT_EQ(bits(row.msgs_cost), bits(share));
    EXPECT_EQ(printed(row.msgs_cost), c.cost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeRow,
    ::testing::Values(
        // 66.666...: the part truncates, the cost share prints rounded.
        RowCase{2, 3, 3, 3, {66, 66}, "66.67"},
        // 7 of 27 messages; the area brought 20 of 30.
        RowCase{7, 27, 20, 30, {25, 92}, "17.28"}, RowCase{20, 27, 20, 30, {74, 7}, "49.38"},
        RowCase{4, 4, 2, 6, {100, 0}, "33.33"}, RowCase{1, 3, 1, 1, {33, 33}, "33.33"},
        // The only area that brought anything in charges its nodes all of it.
        RowCase{1, 1, 3, 3, {100, 0}, "100.00"},
        RowCase{5000000000, 10000000000, 6000000000, 8000000000, {50, 0}, "37.50"}));

// ---------------------------------------------------------------------------
// An area's shares of the totals and its node table
// ---------------------------------------------------------------------------

struct DivisorCase {
    std::uint64_t area_bytes_in;
    std::uint64_t area_msgs_in;
    std::uint64_t area_bytes_out;
    std::uint64_t area_msgs_out;
    std::uint64_t other_bytes_in;  ///< brought in by an area that sent something out
    std::uint64_t other_msgs_in;
    std::optional<Percentage> bytes_share;
    std::optional<Percentage> msgs_share;
    bool node_table;
};

void PrintTo(const DivisorCase& c, std::ostream* os) {
    *os << "in " << c.area_bytes_in << "/" << c.area_msgs_in << ", out " << c.area_bytes_out << "/"
        << c.area_msgs_out << ", elsewhere " << c.other_bytes_in << "/" << c.other_msgs_in;
}

class AreaDivisors : public ::testing::TestWithParam<DivisorCase> {};

// The model sums what the area sent out and, over every area that sent
// anything, what came in. A total of 0 leaves the area's share of it without
// a value; any of the four divisors at 0 leaves the area without node rows,
// and charges no node.
TEST_P(AreaDivisors, DecideTheSharesAndTheNodeTable) {
    const DivisorCase& c = GetParam();
    TrafficTables tables;
    add_area(tables, "AREA", c.area_msgs_in, c.area_bytes_in,
             {{"1:1/1", c.area_msgs_out, c.area_bytes_out}});
    add_inbound_elsewhere(tables, c.other_bytes_in, c.other_msgs_in);

    const RecordedReport report = record_report(tables, {});

    const report_test::RecordedArea& area = report.area("AREA");
    const AreaFigures& figures = area.figures;
    EXPECT_EQ(figures.bytes_in, Wide{c.area_bytes_in} * 100);
    EXPECT_EQ(figures.msgs_in, c.area_msgs_in);
    EXPECT_EQ(figures.bytes_out, Wide{c.area_bytes_out} * 100);
    EXPECT_EQ(figures.msgs_out, c.area_msgs_out);
    EXPECT_EQ(figures.bytes_in_share, c.bytes_share);
    EXPECT_EQ(figures.msgs_in_share, c.msgs_share);
    EXPECT_EQ(figures.has_node_table, c.node_table);
    EXPECT_EQ(area.rows.size(), c.node_table ? 1u : 0u);
    const NodeTotalFigures& total = total_of(report, "1:1/1");
    if (!c.node_table) {
        EXPECT_EQ(bits(total.bytes_cost), bits(0.0));
        EXPECT_EQ(bits(total.msgs_cost), bits(0.0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaDivisors,
    ::testing::Values(DivisorCase{5, 7, 5, 7, 5, 7, Percentage{50, 0}, Percentage{50, 0}, true},
                      // Sending nothing out, the area is not in the totals, which are 0.
                      DivisorCase{5, 7, 0, 0, 0, 0, std::nullopt, std::nullopt, false},
                      DivisorCase{0, 7, 5, 7, 0, 0, std::nullopt, Percentage{100, 0}, false},
                      DivisorCase{5, 0, 5, 7, 0, 0, Percentage{100, 0}, std::nullopt, false},
                      // Messages alone, or bytes alone, put the area in the totals.
                      DivisorCase{5, 7, 0, 7, 5, 7, Percentage{50, 0}, Percentage{50, 0}, false},
                      DivisorCase{5, 7, 5, 0, 5, 7, Percentage{50, 0}, Percentage{50, 0}, false},
                      // Not counted in the totals, so more than all of them.
                      DivisorCase{5, 7, 0, 0, 4, 3, Percentage{125, 0}, Percentage{233, 33},
                                  false}));

// The files count hundreds of bytes; the figures carry bytes, exact where a
// hundred times a 64-bit counter outgrows 64 bits.
TEST(ComputeReport, HandsOverBytesInBytesBeyondSixtyFourBits) {
    constexpr std::uint64_t max64 = UINT64_MAX;
    TrafficTables tables;
    add_area(tables, "BIG", 1, max64, {{"1:1/1", 1, max64}});

    const RecordedReport report = record_report(tables, {});

    const Wide expected = Wide{max64} * 100;
    EXPECT_EQ(report.total_bytes_in, expected);
    EXPECT_EQ(report.area("BIG").figures.bytes_in, expected);
    EXPECT_EQ(report.area("BIG").figures.bytes_out, expected);
    EXPECT_EQ(row_of(report.area("BIG"), "1:1/1").bytes_out, expected);
}

// The marker is the text report's business; the model carries the type.
TEST(AreaFigures, CarryWhetherTheAreaIsPassThrough) {
    TrafficTables tables;
    add_area(tables, "OTHER.TYPE", 1, 1, {}, 2);
    add_area(tables, "PASS.THROUGH", 1, 1, {}, 1);
    add_area(tables, "PLAIN", 1, 1, {}, 0);

    const RecordedReport report = record_report(tables, Settings{});
    ASSERT_EQ(report.areas.size(), 3u);
    EXPECT_EQ(report.areas[0].name, "PLAIN");
    EXPECT_FALSE(report.areas[0].figures.passthru);
    EXPECT_EQ(report.areas[1].name, "PASS.THROUGH");
    EXPECT_TRUE(report.areas[1].figures.passthru);
    EXPECT_EQ(report.areas[2].name, "OTHER.TYPE");
    EXPECT_FALSE(report.areas[2].figures.passthru);
}

// ---------------------------------------------------------------------------
// Order and NODE TOTALS
// ---------------------------------------------------------------------------

// Areas, their nodes and the node totals all come newest first; an ignored
// area is left out, but its nodes keep their NODE TOTALS rows.
TEST(ComputeReport, HandsOverTheFiguresInReportOrder) {
    TrafficTables tables;
    add_area(tables, "OLD", 10, 10, {{"1:1/1", 1, 1}, {"1:1/2", 1, 1}});
    add_area(tables, "IGNORED", 10, 10, {{"1:1/4", 1, 1}});
    add_area(tables, "QUIET", 10, 10, {});
    add_area(tables, "NEW", 10, 10, {{"1:1/3", 1, 1}, {"1:1/1", 1, 1}});
    Settings settings;
    settings.add_ignored_area("IGNORED");
    const StatFileOutcomes stat_files = {StatFileOutcome::read("b.sta"),
                                         StatFileOutcome::not_opened("gone.sta"),
                                         StatFileOutcome::read("a.sta")};

    const RecordedReport report = record_report(tables, settings, stat_files);

    const std::vector<std::string> expected = {
        "report_begins",    "area_begins NEW",   "node_row 1:1/1",   "node_row 1:1/3",
        "area_ends NEW",    "area_begins QUIET", "area_ends QUIET",  "area_begins OLD",
        "node_row 1:1/2",   "node_row 1:1/1",    "area_ends OLD",    "node_totals_begin",
        "node_total 1:1/3", "node_total 1:1/4",  "node_total 1:1/2", "node_total 1:1/1",
        "report_ends"};
    EXPECT_EQ(report.calls, expected);
    // OLD and NEW sent something out; QUIET did not and IGNORED is left out.
    EXPECT_EQ(report.total_bytes_in, Wide{2000});
    EXPECT_EQ(report.total_msgs_in, 20u);
    ASSERT_EQ(report.stat_files.size(), 3u);
    EXPECT_EQ(report.stat_files[1].name(), "gone.sta");
    EXPECT_FALSE(report.stat_files[1].opened());
}

TEST(ComputeReport, NodeTotalsSumTheRowsOfEveryNodeTableInReportOrder) {
    TrafficTables tables;
    add_area(tables, "FIRST", 7, 3, {{"1:1/1", 1, 1}, {"1:1/2", 2, 1}});
    add_area(tables, "IGNORED", 50, 50, {{"1:1/1", 5, 5}, {"1:1/3", 5, 5}});
    add_area(tables, "NO.BYTES.OUT", 11, 13, {{"1:1/1", 4, 0}, {"1:1/4", 4, 0}});
    add_area(tables, "SECOND", 13, 5, {{"1:1/1", 3, 2}, {"1:1/2", 4, 1}});
    add_area(tables, "THIRD", 17, 7, {{"1:1/2", 9, 9}});
    Settings settings;
    settings.add_ignored_area("IGNORED");

    const RecordedReport report = record_report(tables, settings);

    EXPECT_EQ(report.total_bytes_in, Wide{2800});
    EXPECT_EQ(report.total_msgs_in, 48u);
    ASSERT_EQ(report.areas.size(), 4u);  // THIRD, SECOND, NO.BYTES.OUT, FIRST
    const auto& third = report.areas[0];
    const auto& second = report.areas[1];
    const auto& first = report.areas[3];
    EXPECT_FALSE(report.areas[2].figures.has_node_table);
    EXPECT_EQ(bits(row_of(second, "1:1/1").msgs_cost), bits(share_in_report_order(3, 7, 13, 48)));
    EXPECT_EQ(bits(row_of(first, "1:1/1").bytes_cost), bits(share_in_report_order(1, 2, 3, 28)));

    // Each sum starts at 0.0 and takes the rows in the order they come.
    double node_1_bytes = 0.0;
    double node_1_msgs = 0.0;
    for (const auto* area : {&second, &first}) {
        node_1_bytes += row_of(*area, "1:1/1").bytes_cost;
        node_1_msgs += row_of(*area, "1:1/1").msgs_cost;
    }
    double node_2_bytes = 0.0;
    double node_2_msgs = 0.0;
    for (const auto* area : {&third, &second, &first}) {
        node_2_bytes += row_of(*area, "1:1/2").bytes_cost;
        node_2_msgs += row_of(*area, "1:1/2").msgs_cost;
    }
    EXPECT_EQ(bits(total_of(report, "1:1/1").bytes_cost), bits(node_1_bytes));
    EXPECT_EQ(bits(total_of(report, "1:1/1").msgs_cost), bits(node_1_msgs));
    EXPECT_EQ(bits(total_of(report, "1:1/2").bytes_cost), bits(node_2_bytes));
    EXPECT_EQ(bits(total_of(report, "1:1/2").msgs_cost), bits(node_2_msgs));
    // Nodes seen only in an ignored area or without a node table keep 0.
    for (const char* node : {"1:1/3", "1:1/4"}) {
        EXPECT_EQ(bits(total_of(report, node).bytes_cost), bits(0.0)) << node;
        EXPECT_EQ(bits(total_of(report, node).msgs_cost), bits(0.0)) << node;
    }
    // An area counted in the totals without a node table charges nobody, so
    // the shares fall short of 100 by its part: 13 of 28 bytes, 11 of 48 messages.
    EXPECT_EQ(printed(node_1_bytes + node_2_bytes), "53.57");
    EXPECT_EQ(printed(node_1_msgs + node_2_msgs), "77.08");
}

// ---------------------------------------------------------------------------
// Cost shares exactly on a half hundredth
// ---------------------------------------------------------------------------

// On a share whose exact value ends in a half hundredth the last bit of the
// double decides which way it prints, so the order of evaluation is part of
// the report: each case prints otherwise when evaluated another way.
struct HalfHundredthRow {
    std::uint64_t node_out;
    std::uint64_t area_out;
    std::uint64_t area_in;
    std::uint64_t total_in;
    const char* exact;
    const char* report_prints;
    const char* other_order_prints;
};

void PrintTo(const HalfHundredthRow& c, std::ostream* os) {
    *os << c.node_out << " of " << c.area_out << ", area " << c.area_in << " of " << c.total_in
        << ": " << c.exact;
}

class HalfHundredthInARow : public ::testing::TestWithParam<HalfHundredthRow> {};

TEST_P(HalfHundredthInARow, PrintsAsTheReportsOrderOfEvaluationGives) {
    const HalfHundredthRow& c = GetParam();
    TrafficTables tables;
    add_shared_area(tables, "AREA", c.node_out, c.area_out, c.area_in);
    add_inbound_elsewhere(tables, c.total_in - c.area_in, c.total_in - c.area_in);

    const RecordedReport report = record_report(tables, {});

    const NodeRowFigures& row = row_of(report.area("AREA"), "1:1/1");
    const double share = share_in_report_order(c.node_out, c.area_out, c.area_in, c.total_in);
    EXPECT_EQ(bits(row.bytes_cost), bits(share));
    EXPECT_EQ(bits(row.msgs_cost), bits(share));
    EXPECT_EQ(printed(row.bytes_cost), c.report_prints);
    EXPECT_EQ(printed(row.msgs_cost), c.report_prints);
    EXPECT_EQ(
        printed(share_with_area_percentage_first(c.node_out, c.area_out, c.area_in, c.total_in)),
        c.other_order_prints);
}

INSTANTIATE_TEST_SUITE_P(Cases, HalfHundredthInARow,
                         ::testing::Values(
                             // 3 of the area's 4 messages; the area brought 5 of 24.
                             HalfHundredthRow{3, 4, 5, 24, "15.625", "15.62", "15.63"},
                             HalfHundredthRow{3, 8, 10, 24, "15.625", "15.62", "15.63"},
                             HalfHundredthRow{7, 10, 13, 16, "56.875", "56.88", "56.87"},
                             HalfHundredthRow{1, 5, 17, 32, "10.625", "10.63", "10.62"},
                             HalfHundredthRow{3, 5, 29, 32, "54.375", "54.37", "54.38"},
                             HalfHundredthRow{11, 12, 3, 40, "6.875", "6.87", "6.88"}));

// A node's traffic in one area of a NODE TOTALS case, in report order.
struct AreaShare {
    std::uint64_t node_out;
    std::uint64_t area_out;
    std::uint64_t area_in;
};

enum class OtherOrder { area_percentage_first, oldest_area_first };

struct HalfHundredthTotal {
    std::vector<AreaShare> areas;  ///< newest first, as the report walks them
    std::uint64_t total_in;
    const char* exact;
    const char* report_prints;
    OtherOrder other_order;
    const char* other_order_prints;
};

void PrintTo(const HalfHundredthTotal& c, std::ostream* os) {
    for (const AreaShare& area : c.areas) {
        *os << area.node_out << " of " << area.area_out << " x " << area.area_in << ", ";
    }
    *os << "of " << c.total_in << ": " << c.exact;
}

// The NODE TOTALS column: "%05.02f".
std::string printed_total(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%05.02f", value);
    return text;
}

double sum_in_other_order(const HalfHundredthTotal& c) {
    double sum = 0.0;
    if (c.other_order == OtherOrder::oldest_area_first) {
        for (auto area = c.areas.rbegin(); area != c.areas.rend(); ++area) {
            sum += share_in_report_order(area->node_out, area->area_out, area->area_in, c.total_in);
        }
        return sum;
    }
    for (const AreaShare& area : c.areas) {
        sum += share_with_area_percentage_first(area.node_out, area.area_out, area.area_in,
                                                c.total_in);
    }
    return sum;
}

class HalfHundredthInNodeTotals : public ::testing::TestWithParam<HalfHundredthTotal> {};

TEST_P(HalfHundredthInNodeTotals, PrintsAsTheReportsOrderOfSummingGives) {
    const HalfHundredthTotal& c = GetParam();
    TrafficTables tables;
    std::uint64_t areas_in = 0;
    for (std::size_t i = c.areas.size(); i-- > 0;) {  // the newest is made last
        const AreaShare& area = c.areas[i];
        add_shared_area(tables, "AREA." + std::to_string(i), area.node_out, area.area_out,
                        area.area_in);
        areas_in += area.area_in;
    }
    add_inbound_elsewhere(tables, c.total_in - areas_in, c.total_in - areas_in);

    const RecordedReport report = record_report(tables, {});

    double sum = 0.0;
    for (const AreaShare& area : c.areas) {
        sum += share_in_report_order(area.node_out, area.area_out, area.area_in, c.total_in);
    }
    const NodeTotalFigures& total = total_of(report, "1:1/1");
    EXPECT_EQ(bits(total.bytes_cost), bits(sum));
    EXPECT_EQ(bits(total.msgs_cost), bits(sum));
    EXPECT_EQ(printed_total(total.bytes_cost), c.report_prints);
    EXPECT_EQ(printed_total(total.msgs_cost), c.report_prints);
    EXPECT_EQ(printed_total(sum_in_other_order(c)), c.other_order_prints);
}

INSTANTIATE_TEST_SUITE_P(Cases, HalfHundredthInNodeTotals,
                         ::testing::Values(HalfHundredthTotal{{{3, 4, 5}},
                                                              24,
                                                              "15.625",
                                                              "15.62",
                                                              OtherOrder::area_percentage_first,
                                                              "15.63"},
                                           HalfHundredthTotal{{{3, 4, 1}, {3, 5, 3}},
                                                              8,
                                                              "31.875",
                                                              "31.87",
                                                              OtherOrder::area_percentage_first,
                                                              "31.88"},
                                           HalfHundredthTotal{{{1, 4, 1}, {4, 5, 6}},
                                                              8,
                                                              "63.125",
                                                              "63.13",
                                                              OtherOrder::area_percentage_first,
                                                              "63.12"},
                                           HalfHundredthTotal{{{1, 4, 1}, {2, 4, 1}, {3, 4, 2}},
                                                              24,
                                                              "9.375",
                                                              "09.38",
                                                              OtherOrder::oldest_area_first,
                                                              "09.37"},
                                           HalfHundredthTotal{{{2, 4, 1}, {3, 4, 2}, {1, 4, 1}},
                                                              24,
                                                              "9.375",
                                                              "09.37",
                                                              OtherOrder::oldest_area_first,
                                                              "09.38"}));

// What each node sent, over every area of the report: also where an area has
// no node table, never from an ignored area.
TEST(ComputeReport, NodeTotalsCarryWhatEachNodeSentInTheReportedAreas) {
    TrafficTables tables;
    add_area(tables, "FIRST", 7, 3, {{"1:1/1", 1, 4}, {"1:1/2", 2, 1}});
    add_area(tables, "IGNORED", 50, 50, {{"1:1/1", 5, 5}});
    add_area(tables, "NO.BYTES.OUT", 4, 4, {{"1:1/1", 3, 0}});
    add_area(tables, "SECOND", 9, 9, {{"1:1/1", 10, 20}});
    Settings settings;
    settings.add_ignored_area("IGNORED");

    const RecordedReport report = record_report(tables, settings);

    EXPECT_FALSE(report.area("NO.BYTES.OUT").figures.has_node_table);
    EXPECT_EQ(total_of(report, "1:1/1").msgs_out, 14u);
    EXPECT_EQ(total_of(report, "1:1/1").bytes_out, Wide{2400});
    EXPECT_EQ(total_of(report, "1:1/2").msgs_out, 2u);
    EXPECT_EQ(total_of(report, "1:1/2").bytes_out, Wide{100});
}

// ---------------------------------------------------------------------------
// The bill
// ---------------------------------------------------------------------------

// 1:1/1 and 1:1/2 share one area 3 to 1; 1:1/3 only sends in an ignored area.
RecordedReport billed_report(const BillRequest* bill) {
    TrafficTables tables;
    add_area(tables, "IGNORED", 10, 10, {{"1:1/3", 5, 5}});
    add_area(tables, "SHARED", 10, 10, {{"1:1/1", 3, 3}, {"1:1/2", 1, 1}});
    Settings settings;
    settings.add_ignored_area("IGNORED");
    return record_report(tables, settings, {}, bill);
}

std::vector<std::string> payers_of(const RecordedReport& report) {
    std::vector<std::string> payers;
    for (const BillPayerFigures& payer : report.bill_payers) {
        payers.push_back(format_address(payer.address) + " " + std::to_string(payer.units));
    }
    return payers;
}

TEST(ComputeReport, BillsTheNodesWithASharePastNodeTotalsInTheirOrder) {
    const BillRequest bill{10001, 2, BillWeight::bytes, {}};

    const RecordedReport report = billed_report(&bill);

    // 1:1/3 has no share: it is no payer. 1:1/2's quota of 2500.25 keeps its
    // whole part; the unit left goes to 1:1/1's remainder of 0.75.
    EXPECT_EQ(payers_of(report), (std::vector<std::string>{"1:1/2 2500", "1:1/1 7501"}));
    EXPECT_EQ(report.bill_payers[0].percent, (Percentage{25, 0}));
    EXPECT_EQ(report.bill_payers[1].percent, (Percentage{75, 0}));
    EXPECT_EQ(report.bill_units, 10001u);
    const std::vector<std::string> last_calls(report.calls.end() - 2, report.calls.end());
    EXPECT_EQ(last_calls, (std::vector<std::string>{"bill", "report_ends"}));
}

// With no one excluded a payer's part of the bill is its NODE TOTALS share,
// and both round: two thirds show 66.67 in each table, where a truncated
// % Bill showed 66.66.
TEST(ComputeReport, RoundsThePayersPercentAsNodeTotalsRoundsItsShare) {
    TrafficTables tables;
    add_area(tables, "SHARED", 30, 30, {{"1:1/1", 2, 2}, {"1:1/2", 1, 1}});
    const BillRequest bill{100, 2, BillWeight::msgs, {}};

    const RecordedReport report = record_report(tables, Settings{}, {}, &bill);

    ASSERT_EQ(report.bill_payers.size(), 2u);
    EXPECT_EQ(format_address(report.bill_payers[1].address), "1:1/1");
    EXPECT_EQ(report.bill_payers[1].percent, (Percentage{66, 67}));
    EXPECT_EQ(report.bill_payers[0].percent, (Percentage{33, 33}));
    EXPECT_NEAR(total_of(report, "1:1/1").msgs_cost, 66.67, 0.005);
}

TEST(ComputeReport, LeavesExcludedNodesOutOfTheBill) {
    const BillRequest bill{120, 0, BillWeight::msgs, {address("1:1/1"), address("7:7/7")}};

    const RecordedReport report = billed_report(&bill);

    EXPECT_EQ(payers_of(report), (std::vector<std::string>{"1:1/2 120"}));
    EXPECT_EQ(report.bill_payers[0].percent, (Percentage{100, 0}));
}

// A point is an address of its own: excluding its node leaves it paying,
// and excluding it leaves its node paying.
TEST(ComputeReport, ExcludesANodeWithoutItsPointsAndAPointWithoutItsNode) {
    TrafficTables tables;
    add_area(tables, "SHARED", 10, 10, {{"2:250/105", 1, 1}, {"2:250/105.1", 3, 3}});
    const Settings settings;
    const BillRequest node{120, 0, BillWeight::msgs, {address("2:250/105")}};
    const BillRequest point{120, 0, BillWeight::msgs, {address("2:250/105.1")}};

    EXPECT_EQ(payers_of(record_report(tables, settings, {}, &node)),
              (std::vector<std::string>{"2:250/105.1 120"}));
    EXPECT_EQ(payers_of(record_report(tables, settings, {}, &point)),
              (std::vector<std::string>{"2:250/105 120"}));
}

TEST(ComputeReport, BillsNobodyWhenEveryPayerIsExcluded) {
    const BillRequest bill{120, 0, BillWeight::bytes, {address("1:1/1"), address("1:1/2")}};

    const RecordedReport report = billed_report(&bill);

    EXPECT_TRUE(report.bill_payers.empty());
    EXPECT_EQ(report.bill_units, 120u);
}

TEST(ComputeReport, WithoutABillHandsNoneOver) {
    const RecordedReport report = billed_report(nullptr);

    EXPECT_EQ(std::ranges::count(report.calls, std::string("bill")), 0);
}

}  // namespace
}  // namespace tarnwick
