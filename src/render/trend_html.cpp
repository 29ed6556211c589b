/*
 * Writes the trend as one HTML page: the head with the chart style, an opening with the periods'
 * table, then a panel per node and a panel per area. Each panel holds a line chart and a table of
 * the same points, one row per period. The labels are prepared once in two forms and passed down,
 * and points are matched to them by index, so a node's or area's points must run parallel to
 * trend.periods. Everything goes through one LineBuffer, flushed at the end.
 */
#include "render/trend_html.hpp"

#include <span>
#include <string>
#include <vector>

#include "render/escape.hpp"
#include "render/html_charts.hpp"
#include "render/html_page.hpp"
#include "render/line_buffer.hpp"
#include "render/trend_cells.hpp"
#include "render/trend_charts.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

const CellForm page_form{"-", thin_space, true};

// Gives a cell as a string in the page's form, for chart texts that are put together before or
// outside the page's own buffer.
std::string written(const TrendCell& cell) {
    std::string text;
    {
        // The block ends the buffer's life before text is returned: nothing flushes it explicitly,
        // so what it still holds reaches text when it is destroyed.
        LineBuffer line(text, 64);
        write_cell(line, cell, page_form);
    }
    return text;
}

// Opens the wrapper, table and body, which table_ends closes after the rows. The Period column is
// added here, so headings names only the figures.
void table_begins(LineBuffer& line, std::span<const std::string_view> headings) {
    line.text("<div class=\"table-wrap\"><table><thead><tr><th scope=\"col\">Period</th>");
    for (const std::string_view heading : headings) {
        line.text("<th scope=\"col\" class=\"num\">");
        line.text(heading);
        line.text("</th>");
    }
    line.text("</tr></thead>\n<tbody>\n");
}

// The label is written as it stands and must already be escaped. The cells must be as many as the
// headings given to table_begins.
void table_row(LineBuffer& line, const std::string& label, const std::vector<TrendCell>& cells) {
    line.text("<tr><th scope=\"row\">");
    line.text(label);
    line.text("</th>");
    for (const TrendCell& cell : cells) {
        line.text("<td class=\"num\">");
        write_cell(line, cell, page_form);
        line.text("</td>");
    }
    line.text("</tr>\n");
}

constexpr std::string_view table_ends = "</tbody></table></div>\n";

/// The periods' labels as the page writes them, and as the charts take them.
struct Labels {
    // Escaped, for table rows and chart descriptions.
    std::vector<std::string> html;
    // Unescaped, because the chart shortens a label before escaping it; the HTML form would be
    // escaped twice.
    std::vector<std::string> raw;
};

Labels labels_of(const TrendFigures& trend) {
    Labels labels;
    for (const TrendPeriod& period : trend.periods) {
        labels.html.push_back(html_text(period.label, Charset::utf8));
        labels.raw.push_back(period.label);
    }
    return labels;
}

void write_opening(LineBuffer& line, const TrendFigures& trend, const Labels& labels,
                   std::string_view title) {
    line.text("<header class=\"opening\">\n<h1>EchoMail Flow Trend");
    if (!title.empty()) {
        line.text("<span class=\"report-title\">");
        line.text(html_text(title, Charset::utf8));
        line.text("</span>");
    }
    line.text("</h1>\n<p class=\"made-by\">Tarnwick v");
    line.text(program_version);
    line.text(
        "</p>\n<section class=\"panel\" aria-labelledby=\"periods\">"
        "<h2 id=\"periods\">Periods</h2>\n");
    // The count of headings follows the same flag as period_cells: three columns with the bill,
    // two without.
    table_begins(line, std::span(period_headings).first(trend.billed ? 3 : 2));
    for (std::size_t p = 0; p < trend.periods.size(); ++p) {
        table_row(line, labels.html[p], period_cells(trend.periods[p], trend.billed));
    }
    line.text(table_ends);
    // Shown only when fewer periods were found than asked for: with one of three it reads "The
    // history holds 1 period; 3 were asked for."
    if (trend.periods.size() < trend.asked) {
        line.text("<p class=\"note\">The history holds ");
        line.decimal(trend.periods.size());
        line.text(trend.periods.size() == 1 ? " period; " : " periods; ");
        line.decimal(trend.asked);
        line.text(" were asked for.</p>\n");
    }
    line.text(
        "<p class=\"note\">Oldest first. Each change is from the period before; the first "
        "period has none, nor has an area or node the period before lacked.</p>\n</section>\n"
        "<nav aria-label=\"Sections\"><a href=\"#nodes\">Nodes</a>"
        "<a href=\"#areas\">Areas</a></nav>\n</header>\n");
}

// A period's figures in words, for a chart's description.
void described(LineBuffer& line, const Labels& labels, std::size_t period, bool present,
               const std::function<void()>& figures) {
    // Each period adds its own leading space and closing full stop, so the sentences join up after
    // the description's opening one. An absent period May gives " May: not recorded."
    line.text(" ");
    line.text(labels.html[period]);
    line.text(present ? ": " : ": not recorded");
    // The callback dereferences the point, so it may run only when the point is present.
    if (present) figures();
    line.text(".");
}

// Keeps a missing point as a missing value, which breaks the chart's line instead of drawing a
// zero. Callers name Point explicitly, since it cannot be deduced from a lambda; only a lambda
// without captures converts to the function pointer.
template <typename Point>
std::optional<double> value_of(const std::optional<Point>& point, double (*value)(const Point&)) {
    if (!point) return std::nullopt;
    return value(*point);
}

// Hundredths of a percent to percent: 1250 becomes 12.5.
double share_value(std::int64_t hundredths) { return static_cast<double>(hundredths) / 100.0; }

// Goes through the points once to gather both series and the largest share, then writes the chart
// and after it the table. number makes the chart's id, so it must differ between nodes.
void write_node(LineBuffer& line, const TrendFigures& trend, const Labels& labels,
                const NodeTrend& node, std::size_t number) {
    const std::string address = format_address(node.address);
    line.text("<section class=\"trend-node panel\" aria-label=\"");
    line.text(address);
    line.text("\">\n<h3>");
    line.text(address);
    line.text("</h3>\n<div class=\"area-body\">\n");
    std::vector<ChartSeries> series{{"series-a", "% of bytes", {}},
                                    {"series-b", "% of messages", {}}};
    // Kept in whole hundredths beside the doubles, so that the figure over the chart is formatted
    // from the exact value by the same code as the table's cells.
    std::int64_t largest = 0;
    for (const auto& point : node.points) {
        // Both series get one entry per point, present or not, so that an index stays a period.
        series[0].values.push_back(value_of<NodePoint>(
            point, [](const NodePoint& p) { return share_value(p.bytes_cost); }));
        series[1].values.push_back(value_of<NodePoint>(
            point, [](const NodePoint& p) { return share_value(p.msgs_cost); }));
        if (point) largest = std::max({largest, point->bytes_cost, point->msgs_cost});
    }
    ChartText text;
    // The callbacks capture locals by reference, which holds because write_line_chart calls them
    // before this function returns.
    text.title = [&](LineBuffer& out) {
        out.text("The cost shares of ");
        out.text(address);
        out.text(" by period");
    };
    text.description = [&](LineBuffer& out) {
        out.text(
            "Lines of the node's share of the hub's cost, by bytes and by messages, in "
            "percent, period by period, oldest first.");
        for (std::size_t p = 0; p < node.points.size(); ++p) {
            const auto& point = node.points[p];
            described(out, labels, p, point.has_value(), [&] {
                out.text(written(ShareCell{point->bytes_cost}));
                out.text("% of bytes, ");
                out.text(written(ShareCell{point->msgs_cost}));
                out.text("% of messages");
            });
        }
    };
    text.largest = written(ShareCell{largest}) + "%";
    write_line_chart(line, "node-" + std::to_string(number), series, labels.raw, text);
    // The headings are cut to the width node_cells returns for the same flag, six or four.
    table_begins(line, std::span(node_headings).first(trend.billed ? 6 : 4));
    for (std::size_t p = 0; p < node.points.size(); ++p) {
        table_row(line, labels.html[p], node_cells(node.points[p], trend.billed));
    }
    line.text(table_ends);
    line.text("</div>\n</section>\n");
}

// For plotting only: a very large count may be rounded as a double, while the written figures come
// from the Wide itself.
double count_value(Wide count) { return static_cast<double>(count); }

// Follows write_node's steps with byte counts in place of shares. The area's name is read in the
// given charset, unlike the period labels, which are UTF-8.
void write_area(LineBuffer& line, const Labels& labels, const AreaTrend& area, Charset charset,
                std::size_t number) {
    line.text("<section class=\"area panel\" data-area=\"");
    // The attribute and the heading each need their own escaping, so the name is converted twice
    // from the raw bytes.
    line.text(html_attribute(area.name, charset));
    line.text("\">\n<h3><span class=\"name\">");
    const std::string name = html_text(area.name, charset);
    line.text(name);
    line.text("</span></h3>\n<div class=\"area-body\">\n");
    std::vector<ChartSeries> series{{"series-a", "bytes in", {}}, {"series-b", "bytes out", {}}};
    // The top of the scale for both lines, so bytes in and bytes out can be compared by height.
    // Message counts appear in the table only.
    Wide largest = 0;
    for (const auto& point : area.points) {
        series[0].values.push_back(value_of<AreaPoint>(
            point, [](const AreaPoint& p) { return count_value(p.counts.bytes_in); }));
        series[1].values.push_back(value_of<AreaPoint>(
            point, [](const AreaPoint& p) { return count_value(p.counts.bytes_out); }));
        if (point) largest = std::max({largest, point->counts.bytes_in, point->counts.bytes_out});
    }
    ChartText text;
    text.title = [&](LineBuffer& out) {
        out.text("The bytes in and out of ");
        out.text(name);
        out.text(" by period");
    };
    text.description = [&](LineBuffer& out) {
        out.text("Lines of the area's bytes in and out, period by period, oldest first.");
        for (std::size_t p = 0; p < area.points.size(); ++p) {
            const auto& point = area.points[p];
            described(out, labels, p, point.has_value(), [&] {
                out.text(written(CountCell{point->counts.bytes_in}));
                out.text(" bytes in, ");
                out.text(written(CountCell{point->counts.bytes_out}));
                out.text(" out");
            });
        }
    };
    text.largest = written(CountCell{largest}) + " bytes";
    // The "area-" prefix keeps these ids apart from the nodes', which count from 1 as well.
    write_line_chart(line, "area-" + std::to_string(number), series, labels.raw, text);
    // All the headings are used, as area_cells has no billed variant and returns a cell for each
    // of them.
    table_begins(line, area_headings);
    for (std::size_t p = 0; p < area.points.size(); ++p) {
        table_row(line, labels.html[p], area_cells(area.points[p]));
    }
    line.text(table_ends);
    line.text("</div>\n</section>\n");
}

}  // namespace

void write_html_trend(ByteSink out, const TrendFigures& trend, Charset charset,
                      std::string_view title) {
    LineBuffer line(out);
    // The chart style goes in with the head, ahead of the first chart that relies on it.
    write_page_head(line, "EchoMail Flow Trend", title, line_chart_style);
    const Labels labels = labels_of(trend);
    write_opening(line, trend, labels, title);
    line.text(
        "<section id=\"nodes\" aria-labelledby=\"nodes-title\"><h2 id=\"nodes-title\">Nodes"
        "</h2>\n<p class=\"note\">Each node's share of the hub's cost, %Bytes and % Msgs as "
        "NODE TOTALS gives them");
    // Finishes the sentence left open above; the bill is mentioned only when the node tables have
    // its columns.
    line.text(trend.billed ? ", and its part of the bill.</p>\n" : ".</p>\n");
    line.text("<div class=\"trend-list\">\n");
    for (std::size_t n = 0; n < trend.nodes.size(); ++n) {
        write_node(line, trend, labels, trend.nodes[n], n + 1);
    }
    // The section and its heading are written even without nodes, so the opening's link to #nodes
    // still has a target. The areas below are handled alike.
    if (trend.nodes.empty()) line.text("<p class=\"none\">No node to show.</p>\n");
    line.text(
        "</div>\n</section>\n<section id=\"areas\" aria-labelledby=\"areas-title\">"
        "<h2 id=\"areas-title\">Areas</h2>\n<div class=\"trend-list\">\n");
    for (std::size_t a = 0; a < trend.areas.size(); ++a) {
        write_area(line, labels, trend.areas[a], charset, a + 1);
    }
    if (trend.areas.empty()) line.text("<p class=\"none\">No area to show.</p>\n");
    line.text("</div>\n</section>\n");
    line.text(page_end);
    line.flush();
}

}  // namespace tarnwick
