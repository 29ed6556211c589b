#include "report/percent.hpp"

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

// One division gives both parts: a * 10000 / b, truncated, holds the
// truncated a * 100 / b in its hundreds.
Percentage percent_of(std::uint64_t a, std::uint64_t b) {
    TARNWICK_ASSERT(b != 0, "a percentage of nothing");
    if (a <= narrow_limit) {
        const std::uint64_t hundredths = a * 10000 / b;
        return {hundredths / 100, static_cast<unsigned>(hundredths % 100)};
    }
    const Wide hundredths = Wide{a} * 10000 / b;
    return {hundredths / 100, static_cast<unsigned>(hundredths % 100)};
}

// part * 10000 is below 2^78: no Wide product overflows, and twice the
// remainder stays below twice the sum, which a part of it never reaches 2^128.
Percentage rounded_percent_of_sum(std::uint64_t part, Wide sum) {
    TARNWICK_ASSERT(sum != 0, "a percentage of nothing");
    const Wide scaled = Wide{part} * 10000;
    Wide hundredths = scaled / sum;
    const Wide twice_rest = scaled % sum * 2;
    if (twice_rest > sum || (twice_rest == sum && hundredths % 2 != 0)) ++hundredths;
    return {hundredths / 100, static_cast<unsigned>(hundredths % 100)};
}

}  // namespace tarnwick
