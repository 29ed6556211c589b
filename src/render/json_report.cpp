/*
 * Streams the report as a single JSON object straight into the line buffer, with no tree built
 * first, so the renderer calls must come in document order. report_begins leaves the areas list
 * open, area_begins leaves its nodes list open, and a later call closes each of them. A single
 * flag, first_item_, tells for the list being written whether a comma is due, so every change of
 * list has to set it again. A bill is optional and takes over the closing of the node totals;
 * report_ends looks at bill_written_ to know which brackets are still open.
 */
#include "render/json_report.hpp"

#include "format/stat_damage.hpp"
#include "render/change_figures.hpp"
#include "render/escape.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

const char* boolean(bool value) { return value ? "true" : "false"; }

const char* weight_name(BillWeight by) { return by == BillWeight::bytes ? "bytes" : "msgs"; }

}  // namespace

// Lists are written as their items come: a comma goes before every item but
// the first, and an empty list closes as [].
void JsonReport::next_item(std::string_view indent) {
    // The separator goes in front of the item, so no item needs to know whether another follows
    // and no comma is left before the closing bracket.
    line_.text(first_item_ ? "\n" : ",\n");
    line_.text(indent);
    first_item_ = false;
}

// The flag is still true only if next_item() never ran for this list. It is read here but not
// changed, so whoever opens the next list sets it.
void JsonReport::close_list(std::string_view empty, std::string_view after_items) {
    line_.text(first_item_ ? empty : after_items);
}

// A share of a zero total has no value.
void JsonReport::share(const std::optional<Percentage>& share) {
    if (share) {
        line_.percentage(*share);
    } else {
        line_.text("null");
    }
}

// What an area's counts did since the period before; null for an area
// that period did not have.
void JsonReport::area_change(const std::optional<AreaChange>& change) {
    if (!change) {
        line_.text("null");
        return;
    }
    line_.text("{\"bytes_in\": ");
    signed_count(line_, change->bytes_in, false);
    line_.text(", \"bytes_out\": ");
    signed_count(line_, change->bytes_out, false);
    line_.text(", \"msgs_in\": ");
    signed_count(line_, change->msgs_in, false);
    line_.text(", \"msgs_out\": ");
    signed_count(line_, change->msgs_out, false);
    line_.text("}");
}

// Address texts need no escaping: digits and ":/.".
void JsonReport::address(const NodeAddress& address) {
    line_.text("\"");
    line_.address(address);
    line_.text("\"");
}

void JsonReport::report_begins(const ReportOpening& opening) {
    line_.text("{\n  \"version\": ");
    line_.text(json_string(program_version, Charset::latin1));
    // Without a title the key is left out altogether, not written as an empty string.
    if (!title().empty()) {
        line_.text(",\n  \"title\": ");
        line_.text(json_string(title(), Charset::utf8));
    }
    line_.text(",\n  \"stat_files\": [");
    first_item_ = true;
    for (const StatFileOutcome& file : opening.stat_files) {
        next_item("    ");
        line_.text("{\"name\": ");
        line_.text(json_string(file.name(), file_name_charset));
        line_.text(", \"opened\": ");
        line_.text(boolean(file.opened()));
        line_.text(", \"read_whole\": ");
        line_.text(boolean(file.read_whole()));
        // "stopped_at" is present only beside a "read_whole" of false, and "problem" only when the
        // file carries damage; the two conditions are tested independently.
        if (!file.read_whole()) {
            line_.text(", \"stopped_at\": ");
            line_.decimal(file.stopped_at());
        }
        if (file.damage()) {
            line_.text(", \"problem\": ");
            line_.text(json_string(describe(*file.damage()), Charset::latin1));
        }
        line_.text("}");
    }
    close_list("],\n", "\n  ],\n");
    // close_list() has just ended its line with a comma and a newline, so this text supplies only
    // the indent.
    line_.text("  \"total_bytes_in\": ");
    line_.decimal(opening.total_bytes_in);
    line_.text(",\n  \"total_msgs_in\": ");
    line_.decimal(opening.total_msgs_in);
    if (opening.previous_period) {
        line_.text(",\n  \"previous_period\": ");
        line_.text(json_string(*opening.previous_period, Charset::utf8));
        // From here on each area and each node total gets a "change" key, null where it has no
        // counterpart. Without a previous period the key is absent, which a script can tell from
        // null.
        comparing_ = true;
    }
    line_.text(",\n  \"areas\": [");
    first_item_ = true;
}

void JsonReport::area_begins(const AreaFigures& area) {
    next_item("    ");
    line_.text("{\n      \"name\": ");
    line_.text(json_string(area.name, charset_));
    line_.text(", \"passthru\": ");
    line_.text(boolean(area.passthru));
    line_.text(",\n      \"bytes_in\": ");
    line_.decimal(area.bytes_in);
    line_.text(", \"bytes_out\": ");
    line_.decimal(area.bytes_out);
    line_.text(", \"msgs_in\": ");
    line_.decimal(area.msgs_in);
    line_.text(", \"msgs_out\": ");
    line_.decimal(area.msgs_out);
    line_.text(",\n      \"bytes_in_percent\": ");
    share(area.bytes_in_share);
    line_.text(", \"msgs_in_percent\": ");
    share(area.msgs_in_share);
    if (comparing_) {
        line_.text(",\n      \"change\": ");
        area_change(area.change);
    }
    line_.text(",\n      \"nodes\": [");
    // The comma before this area is already written, so the flag is free to serve the nested nodes
    // list until area_ends().
    first_item_ = true;
}

void JsonReport::node_row(const NodeRowFigures& row) {
    next_item("        ");
    line_.text("{\"address\": ");
    address(row.address);
    line_.text(", \"bytes_out\": ");
    line_.decimal(row.bytes_out);
    line_.text(", \"msgs_out\": ");
    line_.decimal(row.msgs_out);
    line_.text(", \"bytes_percent\": ");
    // Width 0 pads nothing, which keeps the value a plain JSON number: 5 whole and 7 hundredths
    // give 5.07. The parts of a node row are never null, unlike the shares of an area.
    line_.percentage(row.bytes_part);
    line_.text(", \"msgs_percent\": ");
    line_.percentage(row.msgs_part);
    line_.text(", \"bytes_cost_percent\": ");
    // The costs are doubles, so they go through fixed(), which writes two decimals: 12.5 becomes
    // 12.50.
    line_.fixed(row.bytes_cost);
    line_.text(", \"msgs_cost_percent\": ");
    line_.fixed(row.msgs_cost);
    line_.text("}");
}

void JsonReport::area_ends(const AreaFigures&) {
    // An area without nodes closes on the same line as its opening bracket, giving "nodes": [] in
    // the output.
    close_list("]\n    }", "\n      ]\n    }");
    // Back in the areas list, which now has at least this item. After an area without nodes the
    // flag is still true, and the next area would be written without its comma.
    first_item_ = false;
}

void JsonReport::node_totals_begin() {
    // Closes the areas list, relying on the false that area_ends() left behind if there was an
    // area, and opens the next list in the same write.
    close_list("],\n  \"node_totals\": [", "\n  ],\n  \"node_totals\": [");
    first_item_ = true;
}

void JsonReport::node_total(const NodeTotalFigures& total) {
    next_item("    ");
    line_.text("{\"address\": ");
    address(total.address);
    line_.text(", \"bytes_out\": ");
    line_.decimal(total.bytes_out);
    line_.text(", \"msgs_out\": ");
    line_.decimal(total.msgs_out);
    line_.text(", \"bytes_cost_percent\": ");
    line_.fixed(total.bytes_cost);
    line_.text(", \"msgs_cost_percent\": ");
    line_.fixed(total.msgs_cost);
    if (comparing_) {
        line_.text(", \"change\": ");
        if (total.change) {
            line_.text("{\"bytes_cost_percent\": ");
            hundredths(line_, total.change->bytes_cost, false);
            line_.text(", \"msgs_cost_percent\": ");
            hundredths(line_, total.change->msgs_cost, false);
            line_.text("}");
        } else {
            line_.text("null");
        }
    }
    line_.text("}");
}

// The amounts go out twice: as strings with the bill's decimals, which a
// JSON reader would turn into numbers that drop the trailing zeros (29.00
// as 29), and as integer units that a script can add exactly.
void JsonReport::bill(const BillFigures& bill) {
    // Closes the node totals list in place of report_ends(), with a comma because the bill's key
    // follows.
    close_list("],\n", "\n  ],\n");
    line_.text("  \"bill\": {\n    \"amount\": \"");
    // 2900 units with 2 decimals go out as "29.00" here and as 2900 in "amount_minor".
    line_.amount(bill.units, bill.decimals);
    line_.text("\", \"amount_minor\": ");
    line_.decimal(bill.units);
    line_.text(", \"decimals\": ");
    line_.decimal(bill.decimals);
    line_.text(", \"by\": \"");
    line_.text(weight_name(bill.by));
    line_.text("\",\n    \"excluded\": [");
    // This list stays on one line, so it separates its items by index and leaves next_item() with
    // its line breaks aside.
    for (std::size_t i = 0; i < bill.excluded.size(); ++i) {
        if (i != 0) line_.text(", ");
        address(bill.excluded[i]);
    }
    line_.text("],\n    \"payers\": [");
    first_item_ = true;
    for (const BillPayerFigures& payer : bill.payers) {
        next_item("      ");
        line_.text("{\"address\": ");
        address(payer.address);
        line_.text(", \"percent\": ");
        line_.percentage(payer.percent);
        line_.text(", \"amount\": \"");
        // A payer's units are in the same decimals as the total, so the bill's own count applies
        // to every payer.
        line_.amount(payer.units, bill.decimals);
        line_.text("\", \"amount_minor\": ");
        line_.decimal(payer.units);
        line_.text("}");
    }
    close_list("]\n  }", "\n    ]\n  }");
    bill_written_ = true;
}

// Hands everything to the stream; the run checks the stream once, at its end.
void JsonReport::report_ends() {
    // After a bill only the outer brace is open. Otherwise the node totals list is open too, and
    // first_item_ still says whether it had a row.
    if (bill_written_) {
        line_.text("\n}\n");
    } else {
        close_list("]\n}\n", "\n  ]\n}\n");
    }
    line_.flush();
}

}  // namespace tarnwick
