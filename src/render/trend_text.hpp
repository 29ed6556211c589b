#pragma once

#include <string_view>

#include "report/trend.hpp"
#include "tool/byte_sink.hpp"

namespace tarnwick {

/// The trend as text: the periods' inbound totals (and bills), then a table
/// for each area and one for each node, a row per period, newest last,
/// each figure with its change from the row above. Columns are as wide as
/// their widest figure in the whole trend, so every table has the same
/// columns; ISO week labels and weekly figures of a hub of some size
/// (counts of 8 digits) keep each line within 80 columns. `title`, when not
/// empty, heads it as it heads the report.
void write_text_trend(ByteSink out, const TrendFigures& trend, std::string_view title);

}  // namespace tarnwick
