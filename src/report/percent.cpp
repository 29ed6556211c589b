#include "report/percent.hpp"

#include <algorithm>
#include <cstdio>

#include "tool/assert.hpp"

namespace tarnwick {

// Below this, a * 10000 fits in 64 bits and the cheaper division gives the same result.
constexpr std::uint64_t narrow_limit = UINT64_MAX / 10000;

Wide percent_whole(std::uint64_t a, std::uint64_t b) {
    TARNWICK_ASSERT(b != 0, "a percentage of nothing");
    if (a <= narrow_limit) return a * 100 / b;
    return Wide{a} * 100 / b;
}

unsigned percent_hundredths(std::uint64_t a, std::uint64_t b) {
    TARNWICK_ASSERT(b != 0, "a percentage of nothing");
    if (a <= narrow_limit) return static_cast<unsigned>(a * 10000 / b % 100);
    return static_cast<unsigned>(Wide{a} * 10000 / b % 100);
}

Percentage percent_of(std::uint64_t a, std::uint64_t b) {
    return {percent_whole(a, b), percent_hundredths(a, b)};
}

std::string decimal_text(Wide value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    std::ranges::reverse(digits);
    return digits;
}

// Multiplying by 100 is appending two zeros, which never overflows.
std::string byte_figure(std::uint64_t hundreds) {
    return hundreds == 0 ? "0" : decimal_text(hundreds) + "00";
}

std::string percent_text(const Percentage& percentage) {
    std::string whole = decimal_text(percentage.whole);
    if (whole.size() < 2) whole.insert(0, 1, '0');
    char hundredths[4];
    std::snprintf(hundredths, sizeof hundredths, "%02u", percentage.hundredths);
    return whole + "." + hundredths;
}

std::string percent_text(std::uint64_t a, std::uint64_t b) {
    return percent_text(percent_of(a, b));
}

}  // namespace tarnwick
