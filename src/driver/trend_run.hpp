#pragma once

#include <cstdio>

#include "driver/command_line.hpp"
#include "tool/console.hpp"

namespace tarnwick {

/// The trend of the last recorded periods, --trend, from the history alone,
/// to `out`. Returns the exit status.
int run_trend(const CommandLine& line, std::FILE* out, const Console& console);

}  // namespace tarnwick
