#pragma once

#include <string_view>

#include "render/report_format.hpp"
#include "report/trend.hpp"
#include "tool/byte_sink.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// Writes `trend` in `format` to `out`: `charset` reads area names' high
/// bytes where a format needs characters (the text keeps the bytes);
/// `title`, when not empty, heads it.
void write_trend(ReportFormat format, ByteSink out, const TrendFigures& trend, Charset charset,
                 std::string_view title);

}  // namespace tarnwick
