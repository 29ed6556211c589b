#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "render/line_buffer.hpp"

namespace tarnwick {

/// One line of a trend's chart: a value per period, none where the period
/// lacks the figure.
struct ChartSeries {
    std::string_view css_class;  ///< "series-a" or "series-b", the line's colour
    std::string_view legend;
    std::vector<std::optional<double>> values;
};

/// What a line chart says in words and figures, each written as HTML text.
struct ChartText {
    std::function<void(LineBuffer&)> title;        ///< what it shows, for its <title>
    std::function<void(LineBuffer&)> description;  ///< every value, for its <desc>
    std::string largest;                           ///< the largest value, over the chart
};

/// A small inline SVG chart of `series` over the periods `labels`, oldest
/// first: a line through each series' values, broken where a period lacks
/// one (a lone value is a dot), scaled so that the largest value of any
/// series, written over the chart, is the top; the first and the last
/// period's labels under it, cut short with an ellipsis when too long.
/// `id` names its title and description; no script, no outside resource.
void write_line_chart(LineBuffer& line, std::string_view id, std::span<const ChartSeries> series,
                      std::span<const std::string> labels, const ChartText& text);

/// The line charts' style, added to the page's style sheet.
extern const std::string_view line_chart_style;

}  // namespace tarnwick
