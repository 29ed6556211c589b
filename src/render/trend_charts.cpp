/*
 * Draws a trend as an inline SVG line chart: a legend, a baseline, one broken line per series and
 * the labels of the first and last periods. All series share one scale, found by largest_of before
 * any line is drawn, and x_of and y_of turn a period and a value into chart coordinates. Output
 * goes straight into the caller's LineBuffer in document order, with the title and description
 * written by the caller's callbacks.
 */
#include "render/trend_charts.hpp"

#include <algorithm>

#include "render/escape.hpp"
#include "render/svg_pieces.hpp"

namespace tarnwick {
namespace {

constexpr double plot_top = 34.0;
constexpr double plot_bottom = 118.0;
constexpr double labels_at = 136.0;
constexpr double chart_height = 144.0;
constexpr double dot_radius = 2.5;
constexpr double plot_width = chart_width - 2 * chart_margin;

// Spreads the periods evenly from margin to margin: of three, period 1 lands halfway across the
// plot.
double x_of(std::size_t period, std::size_t periods) {
    // A single period stands in the middle; the formula below would divide by zero.
    if (periods < 2) return chart_width / 2;
    return chart_margin +
           plot_width * static_cast<double>(period) / static_cast<double>(periods - 1);
}

// SVG's y grows downwards, so a larger value gets a smaller y: half the largest gives 118 - 0.5 *
// 84 = 76.
double y_of(double value, double largest) {
    // The negated tests also catch NaN, and a largest of zero never becomes a divisor. Such values
    // lie on the baseline.
    if (!(largest > 0.0) || !(value > 0.0)) return plot_bottom;
    return plot_bottom - std::min(value / largest, 1.0) * (plot_bottom - plot_top);
}

// Zero when no series has a positive value, which y_of accepts.
double largest_of(std::span<const ChartSeries> series) {
    double largest = 0.0;
    for (const ChartSeries& one : series) {
        for (const auto& value : one.values) {
            if (value) largest = std::max(largest, *value);
        }
    }
    return largest;
}

void point(LineBuffer& line, double x, double y) {
    line.fixed(x);
    line.text(",");
    line.fixed(y);
}

// Each run of periods that have a value is one polyline; a run of one, a dot.
void series_line(LineBuffer& line, const ChartSeries& series, double largest) {
    const std::size_t periods = series.values.size();
    // Each turn moves first past a gap or a whole run. Values in periods 0, 1 and 3 but not 2 give
    // a polyline from 0 to 1 and a dot at 3.
    for (std::size_t first = 0; first < periods;) {
        if (!series.values[first]) {
            ++first;
            continue;
        }
        std::size_t end = first;
        while (end < periods && series.values[end]) ++end;
        if (end - first == 1) {
            line.text("<circle class=\"");
            line.text(series.css_class);
            line.text("\"");
            attribute(line, "cx", x_of(first, periods));
            attribute(line, "cy", y_of(*series.values[first], largest));
            attribute(line, "r", dot_radius);
            line.text("/>");
        } else {
            line.text("<polyline class=\"");
            line.text(series.css_class);
            line.text("\" points=\"");
            for (std::size_t p = first; p < end; ++p) {
                if (p != first) line.text(" ");
                point(line, x_of(p, periods), y_of(*series.values[p], largest));
            }
            line.text("\"/>");
        }
        first = end;
    }
    line.text("\n");
}

void period_label(LineBuffer& line, std::string_view label, std::string_view css_class, double x,
                  double room) {
    bool cut = false;
    // Takes the label unescaped: it is cut as code points and escaped afterwards, so the cut
    // cannot split an HTML entity.
    const std::u32string shown = fitted(code_points(label, Charset::utf8), value_size, room, cut);
    text_at(line, css_class, x, labels_at);
    line.text(html_text(shown));
    line.text("</text>");
}

}  // namespace

void write_line_chart(LineBuffer& line, std::string_view id, std::span<const ChartSeries> series,
                      std::span<const std::string> labels, const ChartText& text) {
    // The title element is still open after this call; the text and its closing tag follow here.
    svg_begins(line, id, {}, chart_height, "chart trend-chart");
    text.title(line);
    line.text("</title>\n<desc id=\"");
    line.text(id);
    line.text("-desc\">");
    text.description(line);
    line.text("</desc>\n");
    double x = chart_margin;
    for (const ChartSeries& one : series) {
        legend_item(line, one.css_class, x, one.legend);
        x += 110.0;
    }
    text_at(line, "value end", chart_width - chart_margin, 18.5);
    line.text(text.largest);
    line.text("</text>\n");
    rect(line, "axis", chart_margin, plot_bottom, plot_width, 1.0);
    line.text("\n");
    const double largest = largest_of(series);
    for (const ChartSeries& one : series) series_line(line, one, largest);
    if (labels.size() == 1) {
        period_label(line, labels.front(), "legend", chart_margin, plot_width);
    } else if (labels.size() > 1) {
        // Each label gets half the plot less 6 units, which leaves 12 between the two when both
        // fill their room.
        const double room = plot_width / 2 - 6.0;
        period_label(line, labels.front(), "legend", chart_margin, room);
        period_label(line, labels.back(), "legend end", chart_width - chart_margin, room);
    }
    line.text("\n</svg>\n</figure>\n");
}

// The first series rule fills the dots and legend marks; the polyline rules then set fill to none,
// or the area enclosed by a line would be painted too.
const std::string_view line_chart_style = R"css(
.trend-list{display:grid;grid-template-columns:minmax(0,1fr);gap:1rem}
.trend-chart svg{max-width:24rem}
.chart .series-a{fill:var(--bytes)}.chart .series-b{fill:var(--msgs)}
.chart polyline.series-a,.chart polyline.series-b{fill:none;stroke-width:2;stroke-linejoin:round}
.chart polyline.series-a{stroke:var(--bytes)}.chart polyline.series-b{stroke:var(--msgs)}
.chart .axis{fill:var(--line)}
)css";

}  // namespace tarnwick
