#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

// Counters are 64-bit, so their products with 100 and 10000 need more room.
__extension__ using Wide = unsigned __int128;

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

/// Decimal digits of a value, no padding.
std::string decimal_text(Wide value);

/// A byte counter held in hundreds, as the byte figure it stands for.
std::string byte_figure(std::uint64_t hundreds);

/// "WW.HH" with the whole part zero-padded to two digits, as "%02d.%02d" prints it.
std::string percent_text(const Percentage& percentage);

/// percent_text of the percentage of `a` in `b`; b must not be 0.
std::string percent_text(std::uint64_t a, std::uint64_t b);

}  // namespace tarnwick
