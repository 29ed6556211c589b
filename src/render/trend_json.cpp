/*
 * Writes the trend as JSON by appending literal fragments and values in document order to one
 * LineBuffer, so the functions themselves keep the braces and commas in balance. Some continue an
 * object their caller opened, or leave one open for it to finish: a changed brace has to be
 * matched on the other side. JsonList sets the commas and line breaks of the arrays, and one
 * template serves areas and nodes alike, taking the writer of a single point as a function
 * pointer.
 */
#include "render/trend_json.hpp"

#include "render/change_figures.hpp"
#include "render/escape.hpp"
#include "render/line_buffer.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

/// Writes the items of a list, a comma before every one but the first.
class JsonList {
  public:
    JsonList(LineBuffer& line, std::string_view indent) : line_(line), indent_(indent) {}
    // Has to be called before an item is written, not after, since it writes the separator from
    // the item before. Two items give a line break, the first item, a comma with a line break,
    // then the second.
    void next() {
        line_.text(first_ ? "\n" : ",\n");
        line_.text(indent_);
        first_ = false;
    }
    /// Closes the list, the bracket under its first line's indent.
    void close(std::string_view outer_indent) {
        // Without items no line break is written, so the caller's opening bracket and this closing
        // one meet as an empty array.
        if (!first_) {
            line_.text("\n");
            line_.text(outer_indent);
        }
        line_.text("]");
    }

  private:
    LineBuffer& line_;
    std::string_view indent_;
    bool first_ = true;
};

// Leaves its object open for the caller to close: write_periods first adds a decimals member,
// node_point adds nothing. 12000 units give an amount_minor of 12000, whatever the decimals.
void amount(LineBuffer& line, const Amount& amount) {
    line.text("{\"amount\": \"");
    line.amount(amount.units, amount.decimals);
    line.text("\", \"amount_minor\": ");
    line.decimal(amount.units);
}

// An area's or a node's entries, one per period: null where it is absent.
template <typename Point>
void periods(LineBuffer& line, const std::vector<std::optional<Point>>& points,
             void (*write)(LineBuffer&, const Point&)) {
    // Continues the object in which the caller has already written the name or address; the brace
    // after the list closes it.
    line.text(", \"periods\": [");
    JsonList list(line, "      ");
    for (const std::optional<Point>& point : points) {
        list.next();
        if (point) {
            write(line, *point);
        } else {
            // The null holds the place, so that later entries stay at the index of their period.
            line.text("null");
        }
    }
    list.close("    ");
    line.text("}");
}

void write_periods(LineBuffer& line, const TrendFigures& trend) {
    line.text("  \"periods\": [");
    JsonList list(line, "    ");
    for (const TrendPeriod& period : trend.periods) {
        list.next();
        line.text("{\"label\": ");
        line.text(json_string(period.label, Charset::utf8));
        line.text(", \"total_bytes_in\": ");
        line.decimal(period.total_bytes_in);
        line.text(", \"total_msgs_in\": ");
        line.decimal(period.total_msgs_in);
        line.text(", \"bill\": ");
        if (period.bill) {
            amount(line, *period.bill);
            line.text(", \"decimals\": ");
            line.decimal(period.bill->decimals);
            // The first brace closes the bill that amount left open, the second the period.
            line.text("}}");
        } else {
            line.text("null}");
        }
    }
    list.close("  ");
}

void area_point(LineBuffer& line, const AreaPoint& point) {
    const AreaCounts& counts = point.counts;
    line.text("{\"bytes_in\": ");
    line.decimal(counts.bytes_in);
    line.text(", \"bytes_out\": ");
    line.decimal(counts.bytes_out);
    line.text(", \"msgs_in\": ");
    line.decimal(counts.msgs_in);
    line.text(", \"msgs_out\": ");
    line.decimal(counts.msgs_out);
    line.text(", \"change\": ");
    // Both paths close the point: this one with a single brace, the other with two, the first of
    // which ends the change.
    if (!point.change) {
        line.text("null}");
        return;
    }
    const AreaChange& change = *point.change;
    line.text("{\"bytes_in\": ");
    signed_count(line, change.bytes_in, false);
    line.text(", \"bytes_out\": ");
    signed_count(line, change.bytes_out, false);
    line.text(", \"msgs_in\": ");
    signed_count(line, change.msgs_in, false);
    line.text(", \"msgs_out\": ");
    signed_count(line, change.msgs_out, false);
    line.text("}}");
}

void write_areas(LineBuffer& line, const TrendFigures& trend, Charset charset) {
    // The leading comma separates this member from the periods, so write_periods, which starts
    // without a comma, has to run first.
    line.text(",\n  \"areas\": [");
    JsonList areas(line, "    ");
    for (const AreaTrend& area : trend.areas) {
        areas.next();
        line.text("{\"name\": ");
        line.text(json_string(area.name, charset));
        periods(line, area.points, area_point);
    }
    areas.close("  ");
}

void node_point(LineBuffer& line, const NodePoint& point) {
    line.text("{\"bytes_cost_percent\": ");
    hundredths(line, point.bytes_cost, false);
    line.text(", \"msgs_cost_percent\": ");
    hundredths(line, point.msgs_cost, false);
    line.text(", \"bill\": ");
    if (point.bill) {
        amount(line, *point.bill);
        line.text("}");
    } else {
        line.text("null");
    }
    line.text(", \"change\": ");
    if (!point.change) {
        line.text("null}");
        return;
    }
    line.text("{\"bytes_cost_percent\": ");
    hundredths(line, point.change->bytes_cost, false);
    line.text(", \"msgs_cost_percent\": ");
    hundredths(line, point.change->msgs_cost, false);
    // As the amounts, a string that keeps its decimals.
    line.text(", \"bill\": ");
    // Tested apart from the change itself, so changed shares can stand beside a null bill change.
    if (point.bill_change) {
        line.text("\"");
        signed_amount(line, *point.bill_change, false);
        line.text("\"}}");
    } else {
        line.text("null}}");
    }
}

void write_nodes(LineBuffer& line, const TrendFigures& trend) {
    line.text(",\n  \"nodes\": [");
    JsonList nodes(line, "    ");
    for (const NodeTrend& node : trend.nodes) {
        nodes.next();
        line.text("{\"address\": \"");
        line.address(node.address);
        line.text("\"");
        periods(line, node.points, node_point);
    }
    nodes.close("  ");
}

}  // namespace

void write_json_trend(ByteSink out, const TrendFigures& trend, Charset charset,
                      std::string_view title) {
    LineBuffer line(out);
    line.text("{\n  \"version\": ");
    line.text(json_string(program_version, Charset::latin1));
    if (!title.empty()) {
        line.text(",\n  \"title\": ");
        line.text(json_string(title, Charset::utf8));
    }
    line.text(",\n  \"periods_asked\": ");
    // The number asked for, which can be larger than the number of entries in the periods list.
    line.decimal(trend.asked);
    line.text(",\n");
    write_periods(line, trend);
    write_areas(line, trend, charset);
    write_nodes(line, trend);
    line.text("\n}\n");
    line.flush();
}

}  // namespace tarnwick
