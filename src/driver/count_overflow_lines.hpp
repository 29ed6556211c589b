#pragma once

#include <vector>

#include "intake/count_overflows.hpp"
#include "tool/console.hpp"

namespace tarnwick {

/// One problem line for each count held at the largest 64-bit value: the
/// report's figures for that area or node are that maximum, not the true sum.
void report_count_overflows(const std::vector<CountOverflow>& overflows, const Console& console);

}  // namespace tarnwick
