#pragma once
// Small reports written down as their figures, and fed to a renderer call by
// call in the order the model hands them over. The JSON and CSV tests render
// the same reports, each checking its own form.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/renderer.hpp"
#include "stat_writer.hpp"

namespace tarnwick::render_test {

/// One area of a report; byte figures in bytes. Every member has a default,
/// so that a script names only the figures it needs.
struct ScriptArea {
    std::string name;
    bool passthru = false;
    Wide bytes_in = 0;
    Wide bytes_out = 0;
    std::uint64_t msgs_in = 0;
    std::uint64_t msgs_out = 0;
    std::optional<Percentage> bytes_in_share{};
    std::optional<Percentage> msgs_in_share{};
    std::vector<NodeRowFigures> rows{};  ///< none: the area ends without a node table
};

/// A bill as the model hands it over, with room for its lists.
struct ScriptBill {
    std::uint64_t units = 0;
    unsigned decimals = 0;
    BillWeight by = BillWeight::bytes;
    std::vector<NodeAddress> excluded{};
    std::vector<BillPayerFigures> payers{};
};

/// A report's figures, everything a renderer is handed.
struct ReportScript {
    const char* what;  ///< names the case
    StatFileOutcomes stat_files;
    Wide total_bytes_in;
    std::uint64_t total_msgs_in;
    std::vector<ScriptArea> areas;
    std::vector<NodeTotalFigures> node_totals;
    std::optional<ScriptBill> bill{};  ///< none: no bill was asked for
};

inline void PrintTo(const ReportScript& script, std::ostream* os) { *os << script.what; }

/// Hands `script` to `renderer` as a run would: start, the statistics files
/// and inbound totals, each area with its rows, the largest areas when
/// given, then NODE TOTALS and the bill.
inline void feed(const ReportScript& script, ReportRenderer& renderer,
                 const LargestAreasFigures* largest = nullptr) {
    renderer.start();
    renderer.report_begins({script.stat_files, script.total_bytes_in, script.total_msgs_in});
    for (const ScriptArea& area : script.areas) {
        AreaFigures figures;
        figures.name = area.name;
        figures.passthru = area.passthru;
        figures.bytes_in = area.bytes_in;
        figures.bytes_out = area.bytes_out;
        figures.msgs_in = area.msgs_in;
        figures.msgs_out = area.msgs_out;
        figures.bytes_in_share = area.bytes_in_share;
        figures.msgs_in_share = area.msgs_in_share;
        figures.has_node_table = !area.rows.empty();
        renderer.area_begins(figures);
        for (const NodeRowFigures& row : area.rows) renderer.node_row(row);
        renderer.area_ends(figures);
    }
    if (largest) renderer.largest_areas(*largest);
    renderer.node_totals_begin();
    for (const NodeTotalFigures& total : script.node_totals) renderer.node_total(total);
    if (const auto& bill = script.bill) {
        renderer.bill({bill->units, bill->decimals, bill->by, bill->excluded, bill->payers});
    }
    renderer.report_ends();
}

inline NodeRowFigures row(const char* address, Wide bytes_out, std::uint64_t msgs_out,
                          Percentage bytes_part, Percentage msgs_part, double bytes_cost,
                          double msgs_cost) {
    return {testing::address(address),
            bytes_out,
            msgs_out,
            bytes_part,
            msgs_part,
            bytes_cost,
            msgs_cost};
}

inline NodeTotalFigures node_total(const char* address, Wide bytes_out, std::uint64_t msgs_out,
                                   double bytes_cost, double msgs_cost) {
    return {testing::address(address), bytes_cost, msgs_cost, bytes_out, msgs_out};
}

// The reports, from nothing at all to the worked example.

inline ReportScript empty_report() { return {"empty report", {}, 0, 0, {}, {}}; }

/// One statistics file, one area with one node row, one NODE TOTALS row.
inline ReportScript one_of_each() {
    return {"one of each",
            {StatFileOutcome::read("week/mon.sta")},
            600,
            30,
            {{.name = "TECH.TALK",
              .bytes_in = 400,
              .bytes_out = 500,
              .msgs_in = 20,
              .msgs_out = 27,
              .bytes_in_share = Percentage{66, 66},
              .msgs_in_share = Percentage{66, 66},
              .rows = {row("9:901/3", 400, 20, {80, 0}, {74, 7}, 160.0 / 3.0, 4000.0 / 81.0)}}},
            {node_total("9:901/3", 400, 20, 160.0 / 3.0, 4000.0 / 81.0)}};
}

/// Where the reading of a file stopped: "node record 2 of 5 is short: 8 of 16 bytes".
inline const StatDamage short_node_record{.kind = StatDamage::Kind::short_piece,
                                          .piece = RecordPiece::node_record,
                                          .offset = 1234,
                                          .got = 8,
                                          .wanted = 16,
                                          .node_number = 2,
                                          .node_count = 5};

/// The worked example with a file that could not be opened: several files,
/// several areas, areas with one row, several rows and none.
inline ReportScript several_of_each() {
    return {"several of each",
            {StatFileOutcome::read("b.sta"), StatFileOutcome::not_opened("gone.sta"),
             StatFileOutcome::read("a.sta", short_node_record)},
            600,
            30,
            {{.name = "SWAP.SHOP",
              .passthru = true,
              .bytes_in = 200,
              .bytes_out = 200,
              .msgs_in = 10,
              .msgs_out = 10,
              .bytes_in_share = Percentage{33, 33},
              .msgs_in_share = Percentage{33, 33},
              .rows = {row("9:901/3", 200, 10, {100, 0}, {100, 0}, 100.0 / 3.0, 100.0 / 3.0)}},
             {.name = "TECH.TALK",
              .bytes_in = 400,
              .bytes_out = 500,
              .msgs_in = 20,
              .msgs_out = 27,
              .bytes_in_share = Percentage{66, 66},
              .msgs_in_share = Percentage{66, 66},
              .rows = {row("9:901/3", 400, 20, {80, 0}, {74, 7}, 160.0 / 3.0, 4000.0 / 81.0),
                       row("9:901/7.1", 100, 7, {20, 0}, {25, 92}, 40.0 / 3.0, 1400.0 / 81.0)}},
             {.name = "QUIET.AREA",
              .bytes_in = 100,
              .msgs_in = 3,
              .bytes_in_share = Percentage{16, 66},
              .msgs_in_share = Percentage{10, 0}}},
            {node_total("9:901/3", 600, 30, 260.0 / 3.0, 6700.0 / 81.0),
             node_total("9:901/7.1", 100, 7, 40.0 / 3.0, 1400.0 / 81.0)}};
}

/// An area that took messages but less than a hundred bytes per record: no
/// node table, and its node's sums stay 0.
inline ReportScript area_without_node_table() {
    return {"area without node table",
            {StatFileOutcome::read("hub.dat")},
            1200,
            6,
            {{.name = "TINY.MSGS",
              .bytes_in = 1200,
              .msgs_in = 6,
              .msgs_out = 6,
              .bytes_in_share = Percentage{100, 0},
              .msgs_in_share = Percentage{100, 0}}},
            {node_total("3:3/4", 0, 6, 0.0, 0.0)}};
}

/// Totals of 0: a share of them has no value.
inline ReportScript zero_totals() {
    return {
        "zero totals",
        {StatFileOutcome::read("hub.dat")},
        0,
        3,
        {{.name = "SMALL.BYTES", .msgs_in = 3, .msgs_out = 3, .msgs_in_share = Percentage{100, 0}},
         {.name = "NO.TAKERS",
          .bytes_in = 500,
          .msgs_in = 5,
          .msgs_in_share = Percentage{166, 66}}},
        {node_total("4:4/5", 0, 3, 0.0, 0.0)}};
}

/// Names are bytes: quotes, commas, a backslash, a TAB and bytes from 0x80 up.
inline ReportScript names_to_escape() {
    return {"names to escape",
            {StatFileOutcome::not_opened("C:\\STATS\\\"1\".sta")},
            400,
            2,
            {{.name = "CAF\xC9,\"DE\"\t\\\x7F\xFF",
              .passthru = true,
              .bytes_in = 400,
              .bytes_out = 400,
              .msgs_in = 2,
              .msgs_out = 2,
              .bytes_in_share = Percentage{100, 0},
              .msgs_in_share = Percentage{100, 0},
              .rows = {row("2:250/1", 400, 2, {100, 0}, {100, 0}, 100.0, 100.0)}}},
            {node_total("2:250/1", 400, 2, 100.0, 100.0)}};
}

/// Cost sums rounded to two decimals, and figures wider than the text
/// report's columns.
inline ReportScript wide_and_rounded() {
    return {"wide and rounded",
            {StatFileOutcome::read("hub.dat")},
            10000000000,
            10000000000,
            {{.name = "BIG",
              .bytes_in = 10000000000,
              .bytes_out = 10000000000,
              .msgs_in = 10000000000,
              .msgs_out = 10000000000,
              .bytes_in_share = Percentage{100, 0},
              .msgs_in_share = Percentage{100, 0},
              .rows = {row("65535:65535/65535.65535", 10000000000, 10000000000, {1500, 5}, {9, 9},
                           1234.5, 0.004)}}},
            {node_total("65535:65535/65535.65535", 10000000000, 10000000000, 9.995, 0.005),
             node_total("1:2/3", 0, 0, 100.0, 5.0)}};
}

/// The worked example with a bill of 120.00 split by bytes, a node excluded.
inline ReportScript bill_by_bytes() {
    ReportScript script = several_of_each();
    script.what = "bill by bytes";
    script.bill = ScriptBill{12000,
                             2,
                             BillWeight::bytes,
                             {testing::address("2:250/200")},
                             {{testing::address("9:901/3"), {86, 66}, 10400},
                              {testing::address("9:901/7.1"), {13, 33}, 1600}}};
    return script;
}

/// A bill of whole units by messages in which nobody pays.
inline ReportScript bill_without_payers() {
    ReportScript script = zero_totals();
    script.what = "bill without payers";
    script.bill = ScriptBill{85, 0, BillWeight::msgs, {}, {}};
    return script;
}

}  // namespace tarnwick::render_test
