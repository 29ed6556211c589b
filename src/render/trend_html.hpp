#pragma once

#include <string_view>

#include "report/trend.hpp"
#include "tool/byte_sink.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The trend as one self-contained HTML5 page, under the report page's
/// Content-Security-Policy and style: the periods' table, then for each
/// node and each area a small line chart (%Bytes and % Msgs of a node, the
/// bytes in and out of an area) beside its table of periods, newest last,
/// with the changes. `charset` reads the bytes 0x80-0xFF of area names.
void write_html_trend(ByteSink out, const TrendFigures& trend, Charset charset,
                      std::string_view title);

}  // namespace tarnwick
