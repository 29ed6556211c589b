/*
 * Turns the stream of report figures into one HTML page, writing each piece as its callback
 * arrives. Elements stay open from one callback to the next, so the calls must come in report
 * order: start, the opening, each area with its node rows, the node totals, a bill if there is
 * one, and the end. The charts need figures from the whole report, so the callbacks also collect
 * nodes, largest areas and payers, which report_ends draws last. Flags set along the way decide
 * which columns appear and which elements still need closing.
 */
#include "render/html_report.hpp"

#include "render/change_figures.hpp"
#include "render/escape.hpp"
#include "render/html_page.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

// The cost columns, the ones a downlink reads, come right after Node, so
// that on a narrow screen they stay in view while the others scroll.
constexpr std::string_view node_columns =
    "<thead><tr><th scope=\"col\">Node</th><th scope=\"col\" class=\"num cost\">% TBCst</th>"
    "<th scope=\"col\" class=\"num cost\">% TMCst</th>"
    "<th scope=\"col\" class=\"num\">Bytes out</th><th scope=\"col\" class=\"num\">Msgs out</th>"
    "<th scope=\"col\" class=\"num\">% Bytes</th><th scope=\"col\" class=\"num\">% Msgs</th>"
    "</tr></thead>\n<tbody>\n";

// The heading row is left unfinished so that the change columns can be added before columns_end
// closes it. The order must match the cells node_total() writes: here the cost shares are headed %
// Bytes and % Msgs, unlike in node_columns, where those headings belong to other figures.
constexpr std::string_view node_total_columns =
    "<thead><tr><th scope=\"col\">Node</th><th scope=\"col\" class=\"num cost\">% Bytes</th>"
    "<th scope=\"col\" class=\"num cost\">% Msgs</th><th scope=\"col\" class=\"num\">Bytes out</th>"
    "<th scope=\"col\" class=\"num\">Msgs out</th>";
constexpr std::string_view node_total_change_columns =
    "<th scope=\"col\" class=\"num\">Change % Bytes</th>"
    "<th scope=\"col\" class=\"num\">Change % Msgs</th>";
constexpr std::string_view columns_end = "</tr></thead>\n<tbody>\n";

// What an area or a node the period before did not have shows for its change.
constexpr std::string_view new_cell = "<td class=\"num\">new</td>";

constexpr std::string_view bill_columns =
    "<thead><tr><th scope=\"col\">Node</th><th scope=\"col\" class=\"num cost\">% Bill</th>"
    "<th scope=\"col\" class=\"num cost\">Amount</th></tr></thead>\n<tbody>\n";

// Leaves the row open: the caller adds its cells and must write the closing tr itself.
void row_heading(LineBuffer& line, const NodeAddress& address) {
    line.text("<tr><th scope=\"row\">");
    line.address(address);
    line.text("</th>");
}

}  // namespace

void HtmlReport::count_cell(Wide value) {
    line_.text("<td class=\"num\">");
    line_.grouped(value, thin_space);
    line_.text("</td>");
}

void HtmlReport::percent_cell(const Percentage& value, std::string_view css_class) {
    line_.text("<td class=\"");
    line_.text(css_class);
    line_.text("\">");
    line_.percentage(value);
    line_.text("%</td>");
}

// A share of a zero total has no value: the text report's "--.--".
void HtmlReport::percent_cell(const std::optional<Percentage>& value) {
    if (value) {
        // Dereferencing selects the overload for a plain Percentage, with its default class;
        // passing `value` itself would call this function again without end.
        percent_cell(*value);
    } else {
        line_.text("<td class=\"num\">--.--</td>");
    }
}

void HtmlReport::change_cell(SignedWide change) {
    line_.text("<td class=\"num\">");
    signed_count(line_, change, true, thin_space);
    line_.text("</td>");
}

// Told apart from the overload above by argument type alone: a count must arrive as SignedWide,
// because a std::int64_t is written as hundredths of a share.
void HtmlReport::change_cell(std::int64_t hundredths_change) {
    line_.text("<td class=\"num\">");
    hundredths(line_, hundredths_change, true);
    line_.text("</td>");
}

void HtmlReport::cost_cell(double value) {
    line_.text("<td class=\"num cost\">");
    line_.fixed(value);
    line_.text("%</td>");
}

void HtmlReport::start() { write_page_head(line_, "EchoMail Flow Report", title()); }

void HtmlReport::report_begins(const ReportOpening& opening) {
    line_.text("<header class=\"opening\">\n<h1>EchoMail Flow Report");
    if (!title().empty()) {
        line_.text("<span class=\"report-title\">");
        line_.text(html_text(title(), Charset::utf8));
        line_.text("</span>");
    }
    line_.text("</h1>\n<p class=\"made-by\">Tarnwick v");
    line_.text(program_version);
    line_.text("</p>\n");
    // Must be settled before the first area: the change rows of the areas and the change columns
    // of the node totals, heading and cells alike, depend on this one flag, which keeps each
    // table's rows equally wide.
    if (opening.previous_period) {
        comparing_ = true;
        line_.text("<p class=\"note\">Each change is since period ");
        line_.text(html_text(*opening.previous_period, Charset::utf8));
        line_.text(", recorded before this one.</p>\n");
    }
    line_.text(
        "<div class=\"grid\">\n<section class=\"panel\" aria-labelledby=\"files\">"
        "<h2 id=\"files\">Statistics files</h2>\n<ul class=\"stat-files\">\n");
    for (const StatFileOutcome& file : opening.stat_files) {
        line_.text(file.read_whole() ? "<li>" : "<li class=\"missing\">");
        // File names are decoded with their own character set, not with charset_, which applies to
        // area names.
        line_.text(html_text(file.name(), file_name_charset));
        // A file that was not opened gets this tag alone; the byte position is shown only for one
        // that was opened but not read to its end.
        if (!file.opened()) {
            line_.text(" <span class=\"tag\">not opened</span>");
        } else if (!file.read_whole()) {
            line_.text(" <span class=\"tag\">not read whole: stopped at byte ");
            line_.grouped(file.stopped_at(), thin_space);
            line_.text("</span>");
        }
        line_.text("</li>\n");
    }
    line_.text(
        "</ul>\n</section>\n<section class=\"panel\" aria-labelledby=\"inbound\">"
        "<h2 id=\"inbound\">Inbound totals</h2>\n<div class=\"table-wrap\">"
        "<table class=\"totals\"><tbody>\n<tr><th scope=\"row\">Bytes in</th>");
    count_cell(opening.total_bytes_in);
    line_.text("</tr>\n<tr><th scope=\"row\">Messages in</th>");
    count_cell(opening.total_msgs_in);
    // The links point at ids written at different times: `areas` just below, `node-totals` in
    // node_totals_begin() and `charts` in report_ends(), so renaming one means changing both
    // places. The areas section and its list stay open here for the areas to come, and
    // node_totals_begin() closes them.
    line_.text(
        "</tr>\n</tbody></table></div>\n<p class=\"note\">Over the areas that sent "
        "anything out: every share below is of these.</p>\n</section>\n</div>\n"
        "<nav aria-label=\"Sections\"><a href=\"#charts\">Charts</a>"
        "<a href=\"#node-totals\">Node totals</a><a href=\"#areas\">Areas</a></nav>\n"
        "</header>\n<section id=\"areas\" class=\"areas\" aria-labelledby=\"areas-title\">"
        "<h2 id=\"areas-title\">Areas</h2>\n<div class=\"area-list\">\n");
}

void HtmlReport::area_begins(const AreaFigures& area) {
    any_area_ = true;
    line_.text("<section class=\"area panel\" data-area=\"");
    // The same name is written twice with different escaping, since this copy stands inside a
    // quoted attribute and the next one in element text.
    line_.text(html_attribute(area.name, charset_));
    line_.text("\">\n<h3><span class=\"name\">");
    line_.text(html_text(area.name, charset_));
    line_.text("</span>");
    if (area.passthru) line_.text("<span class=\"tag passthru\">pass-through</span>");
    line_.text(
        "</h3>\n<div class=\"area-body\">\n<div class=\"table-wrap\">"
        "<table class=\"area-figures\"><thead><tr>"
        "<td></td><th scope=\"col\" class=\"num\">Bytes</th>"
        "<th scope=\"col\" class=\"num\">Msgs</th></tr></thead>\n<tbody>\n"
        "<tr><th scope=\"row\">In</th>");
    count_cell(area.bytes_in);
    count_cell(area.msgs_in);
    line_.text("</tr>\n<tr><th scope=\"row\">% of total in</th>");
    percent_cell(area.bytes_in_share);
    percent_cell(area.msgs_in_share);
    line_.text("</tr>\n<tr><th scope=\"row\">Out</th>");
    count_cell(area.bytes_out);
    count_cell(area.msgs_out);
    line_.text("</tr>\n");
    if (comparing_) area_change_rows(area.change);
    line_.text("</tbody></table></div>\n");
    // Without a node table nothing is opened here, so no node_row() may follow for this area.
    // Otherwise the table body stays open for those rows, and area_ends() closes it.
    if (!area.has_node_table) {
        line_.text("<p class=\"none\">No outbound traffic for specified nodes.</p>\n");
        return;
    }
    line_.text("<div class=\"table-wrap\"><table class=\"nodes\">");
    line_.text(node_columns);
}

// Called only while comparing. The member pointers let one lambda write both rows: an area with a
// change shows its byte and message differences, and one without shows "new" in both cells, so the
// rows keep three columns either way.
void HtmlReport::area_change_rows(const std::optional<AreaChange>& change) {
    const auto row = [&](std::string_view heading, SignedWide AreaChange::*bytes,
                         SignedWide AreaChange::*msgs) {
        line_.text("<tr><th scope=\"row\">");
        line_.text(heading);
        line_.text("</th>");
        if (change) {
            change_cell((*change).*bytes);
            change_cell((*change).*msgs);
        } else {
            line_.text(new_cell);
            line_.text(new_cell);
        }
        line_.text("</tr>\n");
    };
    row("In, change", &AreaChange::bytes_in, &AreaChange::msgs_in);
    row("Out, change", &AreaChange::bytes_out, &AreaChange::msgs_out);
}

// The cell order must follow node_columns: the two cost shares, the two counts, then the two
// parts.
void HtmlReport::node_row(const NodeRowFigures& row) {
    row_heading(line_, row.address);
    cost_cell(row.bytes_cost);
    cost_cell(row.msgs_cost);
    count_cell(row.bytes_out);
    count_cell(row.msgs_out);
    percent_cell(row.bytes_part);
    percent_cell(row.msgs_part);
    line_.text("</tr>\n");
}

void HtmlReport::area_ends(const AreaFigures& area) {
    // Tests the same flag as area_begins(), so both calls must receive figures that agree on it,
    // or the tags would not balance.
    if (area.has_node_table) line_.text("</tbody></table></div>\n");
    line_.text("</div>\n</section>\n");
}

// Kept for the chart of the areas, which is drawn at the end.
void HtmlReport::largest_areas(const LargestAreasFigures& areas) {
    for (const LargeAreaFigures& area : areas.largest) {
        // The name is copied into a string of its own, so the chart does not depend on the
        // caller's storage by the time it is drawn. Bars are appended while the rest is
        // overwritten, so this expects one call per report, before report_ends().
        areas_.largest.push_back(
            {std::string(area.name), area.bytes_in, area.bytes_in_share, area.passthru});
    }
    areas_.rest_count = areas.rest_count;
    areas_.rest_bytes_in = areas.rest_bytes_in;
    areas_.rest_share = areas.rest_share;
}

void HtmlReport::node_totals_begin() {
    // This line belongs inside the list of areas, so it has to come before the list and its
    // section are closed.
    if (!any_area_) line_.text("<p class=\"none\">No area to report.</p>\n");
    line_.text("</div>\n</section>\n");
    line_.text(
        "<section id=\"node-totals\" class=\"node-totals panel\" "
        "aria-labelledby=\"node-totals-title\"><h2 id=\"node-totals-title\">Node totals"
        "</h2>\n<p class=\"note\">Each node's cost shares, % TBCst and % TMCst, summed "
        "over all areas, and what it was sent.</p>\n"
        "<div class=\"table-wrap\"><table class=\"node-totals\">");
    line_.text(node_total_columns);
    if (comparing_) line_.text(node_total_change_columns);
    line_.text(columns_end);
    node_totals_open_ = true;
}

void HtmlReport::node_total(const NodeTotalFigures& total) {
    row_heading(line_, total.address);
    cost_cell(total.bytes_cost);
    cost_cell(total.msgs_cost);
    count_cell(total.bytes_out);
    count_cell(total.msgs_out);
    // Three cases: a node with a change gets two figures, a node without one gets two "new" cells,
    // and a report that compares nothing gets neither. A row thus has seven columns when comparing
    // and five when not, as its heading does.
    if (comparing_ && total.change) {
        change_cell(total.change->bytes_cost);
        change_cell(total.change->msgs_cost);
    } else if (comparing_) {
        line_.text(new_cell);
        line_.text(new_cell);
    }
    line_.text("</tr>\n");
    // Kept for every node, because whether a bill will replace the node chart is not known until
    // after the totals.
    nodes_.push_back({total.address, total.bytes_cost, total.msgs_cost});
}

void HtmlReport::close_node_totals() {
    // Both bill() and report_ends() call this, since a bill may or may not come between. The flag
    // makes the second call do nothing, so the section is closed exactly once.
    if (!node_totals_open_) return;
    line_.text("</tbody></table></div>\n</section>\n");
    node_totals_open_ = false;
}

void HtmlReport::bill(const BillFigures& bill) {
    close_node_totals();
    // Set even when there are no payers: report_ends() then still draws the bill's chart, which
    // says that no node pays, instead of the chart of node shares.
    charted_bill_.asked = true;
    charted_bill_.decimals = bill.decimals;
    line_.text(
        "<section id=\"bill\" class=\"bill panel\" aria-labelledby=\"bill-title\">"
        "<h2 id=\"bill-title\">Bill</h2>\n");
    if (bill.payers.empty()) {
        line_.text("<p class=\"none\">No node to bill.</p>\n");
    } else {
        line_.text("<div class=\"table-wrap\"><table class=\"bill\">");
        line_.text(bill_columns);
        for (const BillPayerFigures& payer : bill.payers) {
            row_heading(line_, payer.address);
            percent_cell(payer.percent, "num cost");
            line_.text("<td class=\"num cost\">");
            line_.amount(payer.units, bill.decimals, 0, thin_space);
            line_.text("</td></tr>\n");
            // Payers are kept in the order received; ranking them by share is left to the chart.
            charted_bill_.payers.push_back({payer.address, payer.percent, payer.units});
        }
        line_.text(
            "</tbody>\n<tfoot><tr><th scope=\"row\">Total</th><td></td>"
            "<td class=\"num cost\">");
        // The total is the bill's own figure, not a sum made from the rows above.
        line_.amount(bill.units, bill.decimals, 0, thin_space);
        line_.text("</td></tr></tfoot></table></div>\n");
    }
    line_.text(
        bill.by == BillWeight::bytes
            ? "<p class=\"bill-split\">Split by <span class=\"by\">%Bytes</span>; excluded:"
            : "<p class=\"bill-split\">Split by <span class=\"by\">% Msgs</span>; excluded:");
    if (bill.excluded.empty()) line_.text(" none");
    for (const NodeAddress& address : bill.excluded) {
        line_.text(" <span class=\"excluded\">");
        line_.address(address);
        line_.text("</span>");
    }
    line_.text("</p>\n</section>\n");
}

// Hands everything to the stream; the run checks the stream once, at its end.
void HtmlReport::report_ends() {
    close_node_totals();
    line_.text(
        "<section id=\"charts\" class=\"charts\" aria-labelledby=\"charts-title\">"
        "<h2 id=\"charts-title\">Who pays, and for what</h2>\n<div class=\"grid\">\n");
    // One chart or the other shows who pays, never both; the chart of areas follows in either
    // case.
    if (charted_bill_.asked) {
        write_bill_chart(line_, charted_bill_);
    } else {
        write_node_chart(line_, nodes_);
    }
    write_area_chart(line_, areas_);
    line_.text("</div>\n</section>\n");
    // Closes the main, body and html elements that start() opened through write_page_head(), so
    // nothing may be written after it.
    line_.text(page_end);
    line_.flush();
}

}  // namespace tarnwick
