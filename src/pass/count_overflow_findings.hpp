#pragma once

#include <string>

#include "intake/count_overflows.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

/// A count held at the largest 64-bit value: the report's figure for that
/// area or node is that maximum, not the true sum. An error, with a console
/// line of its own that every run prints.
Finding count_overflow(const CountOverflow& overflow, const std::string& config_name);

}  // namespace tarnwick
