#pragma once

#include <string>

#include "report/percent.hpp"

namespace tarnwick {

// The report's numbers as the machine-readable forms write them: the digits
// of the text report without its padding, so every form shows the same value.

/// A truncated percentage as "W.HH" (150.00, 5.32, 0.07).
std::string percentage_number(const Percentage& percentage);

/// A cost share rounded to two decimals, as "%.2f" writes it.
std::string cost_number(double share);

}  // namespace tarnwick
