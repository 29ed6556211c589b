#include "render/html_charts.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "render/change_figures.hpp"
#include "render/escape.hpp"
#include "render/svg_pieces.hpp"

namespace tarnwick {
namespace {

// Labels are sized so that the longest one, an address of 23 characters
// or a name of 30, stays inside the chart at any scale.
constexpr double margin = chart_margin;

// Node chart: a row per node, its address over a bytes bar and a messages
// bar, each followed by its percentage, for which `value_room` is kept.
constexpr double node_row_height = 50.0;
constexpr double node_bar_height = 12.0;
constexpr double value_room = 60.0;

// Area chart: a row per area, its name and figures over one bar. The bill's
// chart has the same rows: a payer's address and amount over its bar.
constexpr double area_row_height = 42.0;
constexpr double area_bar_height = 14.0;

constexpr double label_gap = 6.0;

// "N" with a unit in words: "1 area", "2 areas".
void count_of(LineBuffer& line, std::uint64_t count, std::string_view one, std::string_view many) {
    line.decimal(count);
    line.text(" ");
    line.text(count == 1 ? one : many);
}

/// The percentage after a bar of `width`.
void value_after(LineBuffer& line, double width, double y, double value) {
    text_at(line, "value", margin + width + 4.0, y);
    line.fixed(value);
    line.text("%</text>");
}

// A bar's length: `value` of `largest`, which fills `room`. Shares are never
// negative; a NaN or a share of nothing draws no bar.
double bar_length(double value, double largest, double room) {
    if (!(largest > 0.0) || !(value > 0.0)) return 0.0;
    return std::min(value / largest, 1.0) * room;
}

void node_bars(LineBuffer& line, const ChartedNode& node, double top, double largest) {
    const double room = chart_width - 2 * margin - value_room;
    const double bytes = bar_length(node.bytes_cost, largest, room);
    const double msgs = bar_length(node.msgs_cost, largest, room);
    line.text("<g>");
    text_at(line, "label", margin, top + 15.0);
    line.address(node.address);
    line.text("</text>");
    rect(line, "bytes", margin, top + 21.0, bytes, node_bar_height);
    value_after(line, bytes, top + 31.0, node.bytes_cost);
    rect(line, "msgs", margin, top + 34.0, msgs, node_bar_height);
    value_after(line, msgs, top + 44.0, node.msgs_cost);
    line.text("</g>\n");
}

void node_description(LineBuffer& line, std::span<const ChartedNode> ranked) {
    line.text(
        "Horizontal bars, two for each node, largest first: the node's share of the "
        "hub's cost summed over all areas, by bytes and by messages, in percent.");
    for (const ChartedNode& node : ranked) {
        line.text(" ");
        line.address(node.address);
        line.text(": ");
        line.fixed(node.bytes_cost);
        line.text("% of bytes, ");
        line.fixed(node.msgs_cost);
        line.text("% of messages.");
    }
}

/// An area's figures in words: "153 500 bytes, 20.18%".
void area_figures(LineBuffer& line, Wide bytes_in, const std::optional<Percentage>& share) {
    line.grouped(bytes_in, thin_space);
    line.text(" bytes");
    if (share) {
        line.text(", ");
        line.percentage(*share);
        line.text("%");
    }
}

// How wide the figure beside an area's name is: its share, or with no share
// its bytes. Every character of it is as wide as a digit at most, a thin
// space far less.
double area_value_width(Wide bytes_in, const std::optional<Percentage>& share) {
    const std::size_t chars =
        share ? digit_count(share->whole) + 4 : digit_count(bytes_in) + 6;  // ".00%", " bytes"
    return static_cast<double>(chars) * advance_em(U'0') * value_size;
}

// The figure beside an area's name is short, its share of all inbound bytes,
// so that most names of 30 characters fit beside it; with no share, the bytes.
void area_value(LineBuffer& line, double top, Wide bytes_in,
                const std::optional<Percentage>& share) {
    text_at(line, "value end", chart_width - margin, top + 15.0);
    if (share) {
        line.percentage(*share);
        line.text("%");
    } else {
        line.grouped(bytes_in, thin_space);
        line.text(" bytes");
    }
    line.text("</text>");
}

// A name as its label shows it in `room`: whole when it fits, otherwise cut
// short with an ellipsis, the whole name then in the group's tooltip (an
// SVG <title>), which stands first in the group.
void area_label(LineBuffer& line, const ChartedArea& area, Charset charset, double top,
                double room) {
    bool cut = false;
    const std::u32string name = fitted(code_points(area.name, charset), label_size, room, cut);
    if (cut) {
        line.text("<title>");
        line.text(html_text(area.name, charset));
        line.text("</title>");
    }
    text_at(line, "label", margin, top + 15.0);
    line.text(html_text(name));
    line.text("</text>");
}

double area_length(Wide bytes_in, Wide largest) {
    if (largest == 0) return 0.0;
    return static_cast<double>(bytes_in) / static_cast<double>(largest) *
           (chart_width - 2 * margin);
}

void area_description(LineBuffer& line, const ChartedAreas& areas) {
    line.text("Horizontal bars of the areas by inbound bytes, largest first");
    if (areas.rest_count != 0) {
        line.text(", then the other ");
        count_of(line, areas.rest_count, "area", "areas");
        line.text(" summed in one bar");
    }
    line.text(".");
    for (const ChartedArea& area : areas.largest) {
        line.text(" ");
        line.text(html_text(area.name, areas.charset));
        if (area.passthru) line.text(" (pass-through)");
        line.text(": ");
        area_figures(line, area.bytes_in, area.bytes_in_share);
        line.text(".");
    }
    if (areas.rest_count != 0) {
        line.text(" The others: ");
        area_figures(line, areas.rest_bytes_in, areas.rest_share);
        line.text(".");
    }
}

void area_bars(LineBuffer& line, const ChartedAreas& areas, double top) {
    const Wide largest = std::max(areas.largest.front().bytes_in, areas.rest_bytes_in);
    for (const ChartedArea& area : areas.largest) {
        line.text("<g>");
        const double room = chart_width - 2 * margin - label_gap -
                            area_value_width(area.bytes_in, area.bytes_in_share);
        area_label(line, area, areas.charset, top, room);
        area_value(line, top, area.bytes_in, area.bytes_in_share);
        rect(line, area.passthru ? "bytes passthru" : "bytes", margin, top + 21.0,
             area_length(area.bytes_in, largest), area_bar_height);
        line.text("</g>\n");
        top += area_row_height;
    }
    if (areas.rest_count != 0) {
        line.text("<g>");
        text_at(line, "label rest-label", margin, top + 15.0);
        line.text("The other ");
        count_of(line, areas.rest_count, "area", "areas");
        line.text("</text>");
        area_value(line, top, areas.rest_bytes_in, areas.rest_share);
        rect(line, "rest", margin, top + 21.0, area_length(areas.rest_bytes_in, largest),
             area_bar_height);
        line.text("</g>\n");
    }
}

double percent_value(const Percentage& percent) {
    return static_cast<double>(percent.whole) + static_cast<double>(percent.hundredths) / 100.0;
}

void bill_description(LineBuffer& line, const ChartedBill& bill,
                      std::span<const ChartedPayer> ranked) {
    line.text(
        "Horizontal bars, one for each node that pays, largest first: the node's share "
        "of the bill in percent, and its amount.");
    for (const ChartedPayer& payer : ranked) {
        line.text(" ");
        line.address(payer.address);
        line.text(": ");
        line.percentage(payer.percent);
        line.text("%, ");
        line.amount(payer.units, bill.decimals, 0, thin_space);
        line.text(".");
    }
}

// A payer's row: its address and amount over a bar of its share, the share
// after the bar.
void bill_bar(LineBuffer& line, const ChartedPayer& payer, unsigned decimals, double top,
              double largest) {
    const double room = chart_width - 2 * margin - value_room;
    const double length = bar_length(percent_value(payer.percent), largest, room);
    line.text("<g>");
    text_at(line, "label", margin, top + 15.0);
    line.address(payer.address);
    line.text("</text>");
    text_at(line, "value end", chart_width - margin, top + 15.0);
    line.amount(payer.units, decimals, 0, thin_space);
    line.text("</text>");
    rect(line, "bytes", margin, top + 21.0, length, area_bar_height);
    text_at(line, "value", margin + length + 4.0, top + 32.0);
    line.percentage(payer.percent);
    line.text("%</text></g>\n");
}

}  // namespace

void write_node_chart(LineBuffer& line, std::span<const ChartedNode> nodes) {
    if (nodes.empty()) {
        line.text("<p class=\"none\">No node to chart.</p>\n");
        return;
    }
    std::vector<ChartedNode> ranked(nodes.begin(), nodes.end());
    std::ranges::stable_sort(ranked, [](const ChartedNode& a, const ChartedNode& b) {
        return a.bytes_cost > b.bytes_cost;
    });
    double largest = 0.0;
    for (const ChartedNode& node : ranked)
        largest = std::max({largest, node.bytes_cost, node.msgs_cost});
    const double height = legend_height + node_row_height * static_cast<double>(ranked.size());
    svg_begins(line, "node-chart", "Who pays: the cost shares", height);
    line.text("Each node's share of the hub's cost</title>\n<desc id=\"node-chart-desc\">");
    node_description(line, ranked);
    line.text("</desc>\n");
    legend_item(line, "bytes", margin, "% of bytes");
    legend_item(line, "msgs", margin + 110.0, "% of messages");
    line.text("\n");
    double top = legend_height;
    for (const ChartedNode& node : ranked) {
        node_bars(line, node, top, largest);
        top += node_row_height;
    }
    line.text(
        "</svg>\n<figcaption>Each node's NODE TOTALS shares: its part of the hub's cost, "
        "by bytes and by messages.</figcaption>\n</figure>\n");
}

void write_bill_chart(LineBuffer& line, const ChartedBill& bill) {
    if (bill.payers.empty()) {
        line.text("<p class=\"none\">No node to bill.</p>\n");
        return;
    }
    std::vector<ChartedPayer> ranked = bill.payers;
    std::ranges::stable_sort(
        ranked, [](const ChartedPayer& a, const ChartedPayer& b) { return a.units > b.units; });
    double largest = 0.0;
    for (const ChartedPayer& payer : ranked)
        largest = std::max(largest, percent_value(payer.percent));
    svg_begins(line, "node-chart", "Who pays: the bill",
               area_row_height * static_cast<double>(ranked.size()) + margin);
    line.text("Each node's part of the bill</title>\n<desc id=\"node-chart-desc\">");
    bill_description(line, bill, ranked);
    line.text("</desc>\n");
    double top = 0.0;
    for (const ChartedPayer& payer : ranked) {
        bill_bar(line, payer, bill.decimals, top, largest);
        top += area_row_height;
    }
    line.text(
        "</svg>\n<figcaption>The bill: each payer's share and amount, as the Bill table "
        "below gives them.</figcaption>\n</figure>\n");
}

void write_area_chart(LineBuffer& line, const ChartedAreas& areas) {
    if (areas.largest.empty()) {
        line.text("<p class=\"none\">No area to chart.</p>\n");
        return;
    }
    const bool any_passthru = std::ranges::any_of(areas.largest, &ChartedArea::passthru);
    const double top = any_passthru ? legend_height : 0.0;
    const std::size_t bars = areas.largest.size() + (areas.rest_count != 0 ? 1 : 0);
    svg_begins(line, "area-chart", "For what: the areas by inbound bytes",
               top + area_row_height * static_cast<double>(bars) + margin);
    line.text("The areas with the most inbound bytes</title>\n<desc id=\"area-chart-desc\">");
    area_description(line, areas);
    line.text("</desc>\n");
    if (any_passthru) {
        legend_item(line, "bytes", margin, "bytes in");
        legend_item(line, "bytes passthru", margin + 110.0, "pass-through area");
        line.text("\n");
    }
    area_bars(line, areas, top);
    line.text("</svg>\n<figcaption>The areas by inbound bytes");
    if (areas.rest_count != 0) {
        line.text(": the largest ");
        line.decimal(areas.largest.size());
        line.text(", then the others in one bar");
    }
    line.text(".</figcaption>\n</figure>\n");
}

}  // namespace tarnwick
