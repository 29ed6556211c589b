#pragma once

#include <string_view>

#include "report/trend.hpp"
#include "tool/byte_sink.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The trend as one JSON document: the periods, oldest first, then each
/// area and each node with an entry per period (null where the period
/// lacks it), each with its change from the period before (null where
/// there is none). `charset` reads the bytes 0x80-0xFF of area names.
void write_json_trend(ByteSink out, const TrendFigures& trend, Charset charset,
                      std::string_view title);

}  // namespace tarnwick
