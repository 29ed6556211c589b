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

Percentage percent_of_sum(std::uint64_t part, Wide sum) {
    TARNWICK_ASSERT(sum != 0, "a percentage of nothing");
    return {Wide{part} * 100 / sum, static_cast<unsigned>(Wide{part} * 10000 / sum % 100)};
}

}  // namespace tarnwick
