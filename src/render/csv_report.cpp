/*
 * Writes the report's figures as CSV rows while the renderer callbacks arrive, sending each piece
 * straight to the line buffer. Every row shares the header's thirteen columns, so its literals
 * must add up to twelve commas outside the fields' own text; a column added to the header has to
 * be added to each kind of row. Area rows leave their quoted name behind for the node rows that
 * follow, so area_begins must run before node_row.
 */
#include "render/csv_report.hpp"

#include "render/escape.hpp"

namespace tarnwick {

// A share of a zero total has no value: its field stays empty.
void CsvReport::share_field(const std::optional<Percentage>& share) {
    // The caller writes the commas on both sides, so an absent share leaves the later columns in
    // place.
    if (share) line_.percentage(*share);
}

void CsvReport::report_begins(const ReportOpening& opening) {
    line_.text(
        "record,area,passthru,node,bytes_in,msgs_in,bytes_out,msgs_out,bytes_percent,"
        "msgs_percent,bytes_cost_percent,msgs_cost_percent,amount\n");
    // The title stands in the first field that takes text.
    if (!title().empty()) {
        // The title is read as UTF-8, whatever charset the area names use. With an empty title the
        // row is left out and the total row follows the header.
        line_.text("title,");
        line_.text(csv_field(title(), Charset::utf8));
        line_.text(",,,,,,,,,,,\n");
    }
    line_.text("total,,,,");
    line_.decimal(opening.total_bytes_in);
    line_.text(",");
    line_.decimal(opening.total_msgs_in);
    line_.text(",,,,,,,\n");
}

void CsvReport::area_begins(const AreaFigures& area) {
    // Escaped once here and reused by each node row until the next area replaces it.
    area_field_ = csv_field(area.name, charset_);
    line_.text("area,");
    line_.text(area_field_);
    line_.text(area.passthru ? ",1,," : ",0,,");
    line_.decimal(area.bytes_in);
    line_.text(",");
    line_.decimal(area.msgs_in);
    line_.text(",");
    line_.decimal(area.bytes_out);
    line_.text(",");
    line_.decimal(area.msgs_out);
    line_.text(",");
    share_field(area.bytes_in_share);
    line_.text(",");
    share_field(area.msgs_in_share);
    line_.text(",,,\n");
}

void CsvReport::node_row(const NodeRowFigures& row) {
    line_.text("node,");
    line_.text(area_field_);
    line_.text(",,");
    line_.address(row.address);
    line_.text(",,,");
    line_.decimal(row.bytes_out);
    line_.text(",");
    line_.decimal(row.msgs_out);
    line_.text(",");
    line_.percentage(row.bytes_part);
    line_.text(",");
    line_.percentage(row.msgs_part);
    line_.text(",");
    line_.fixed(row.bytes_cost);
    line_.text(",");
    line_.fixed(row.msgs_cost);
    line_.text(",\n");
}

// These rows sum over areas, so the area field stays empty, as do the two percent columns before
// the costs.
void CsvReport::node_total(const NodeTotalFigures& total) {
    line_.text("node_total,,,");
    line_.address(total.address);
    line_.text(",,,");
    line_.decimal(total.bytes_out);
    line_.text(",");
    line_.decimal(total.msgs_out);
    line_.text(",,,");
    line_.fixed(total.bytes_cost);
    line_.text(",");
    line_.fixed(total.msgs_cost);
    line_.text(",\n");
}

// A payer's percent stands in the column of the weight that split the bill.
void CsvReport::bill(const BillFigures& bill) {
    for (const BillPayerFigures& payer : bill.payers) {
        line_.text("bill,,,");
        line_.address(payer.address);
        // Three commas are already written, so five more reach bytes_percent, the ninth column,
        // and six reach msgs_percent, the tenth. The four or three after the percentage bring both
        // to twelve, which keeps the amount in the last column.
        line_.text(bill.by == BillWeight::bytes ? ",,,,," : ",,,,,,");
        line_.percentage(payer.percent);
        line_.text(bill.by == BillWeight::bytes ? ",,,," : ",,,");
        line_.amount(payer.units, bill.decimals);
        line_.text("\n");
    }
    // Excluded nodes get a row with an address and no amount.
    for (const NodeAddress& address : bill.excluded) {
        line_.text("bill_excluded,,,");
        line_.address(address);
        line_.text(",,,,,,,,,\n");
    }
    // Written even when no node pays.
    line_.text("bill_total,,,,,,,,,,,,");
    line_.amount(bill.units, bill.decimals);
    line_.text("\n");
}

// Hands everything to the stream; the run checks the stream once, at its end.
void CsvReport::report_ends() { line_.flush(); }

}  // namespace tarnwick
