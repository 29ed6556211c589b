#pragma once

#include <cstdint>

#include "report/wide.hpp"

namespace tarnwick {

/// (a * 100) / b, truncated and exact for any 64-bit a; b must not be 0.
Wide percent_whole(std::uint64_t a, std::uint64_t b);

/// ((a * 10000) / b) mod 100, truncated; b must not be 0.
unsigned percent_hundredths(std::uint64_t a, std::uint64_t b);

/// A percentage truncated to two decimals: `whole`.`hundredths`.
struct Percentage {
    Wide whole = 0;
    unsigned hundredths = 0;  ///< 0 to 99

    friend bool operator==(const Percentage&, const Percentage&) = default;
};

/// The percentage of `a` in `b`, from percent_whole and percent_hundredths; b must not be 0.
Percentage percent_of(std::uint64_t a, std::uint64_t b);

/// The percentage of `part` in a sum that may pass 64 bits, rounded to
/// hundredths as "%.2f" rounds a cost share: to the nearest, a tie to the
/// even neighbour. `sum` must not be 0.
Percentage rounded_percent_of_sum(std::uint64_t part, Wide sum);

}  // namespace tarnwick
