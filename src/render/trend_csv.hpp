#pragma once

#include <string_view>

#include "report/trend.hpp"
#include "tool/byte_sink.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The trend as one CSV table (RFC 4180 quoting, "\n" line ends): a header
/// row; with a title a `title` row; a `period` row per period, oldest
/// first; an `area` row per area and period that has it, area by area; a
/// `node` row per node and period, node by node. The *_change fields hold
/// the change from the period before, empty where there is none; fields
/// that do not apply to a record are empty.
void write_csv_trend(ByteSink out, const TrendFigures& trend, Charset charset,
                     std::string_view title);

}  // namespace tarnwick
