#include "render/report_numbers.hpp"

#include <cstdio>

namespace tarnwick {

std::string percentage_number(const Percentage& percentage) {
    char hundredths[4];
    std::snprintf(hundredths, sizeof hundredths, "%02u", percentage.hundredths);
    return decimal_text(percentage.whole) + "." + hundredths;
}

std::string cost_number(double share) {
    // Wide enough for any double: DBL_MAX has 309 digits before the point.
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", share);
    return text;
}

}  // namespace tarnwick
