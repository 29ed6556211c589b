/*
 * Checks rounded_hundredths against a table of doubles and the whole number of hundredths each
 * must give. One parameterized test runs over the rows, which take in exact ties, decimal ties
 * that binary cannot hold, negative values, the smallest magnitudes and both sides of the limit
 * where the result no longer fits 64 bits.
 */
#include "render/hundredths.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace tarnwick {
namespace {

// The largest double whose hundredths stay below 2^64, and the next one up.
const double largest_exact = std::nextafter(0x1p64 / 100, 0.0);
// The exact quotient is 184467440737095516.16, and doubles of this size are 32 apart, so the
// division rounds up to 184467440737095520. Its hundredths pass 2^64 = 18446744073709551616, while
// one double lower, 184467440737095488, still gives 18446744073709548800.
const double first_too_large = 0x1p64 / 100;

struct HundredthsRow {
    double value;
    std::optional<std::uint64_t> hundredths;
};

void PrintTo(const HundredthsRow& row, std::ostream* os) { *os << row.value; }

class RoundedHundredths : public ::testing::TestWithParam<HundredthsRow> {};

TEST_P(RoundedHundredths, RoundsTheExactBinaryValueToEven) {
    // The sign is dropped: -0.625 is 62.5 hundredths and gives 62. Optionals are compared, so a
    // value too large, infinite or NaN must give no value at all, not zero or a clamped maximum.
    EXPECT_EQ(rounded_hundredths(GetParam().value), GetParam().hundredths);
}

// Exact ties go to the even neighbour; decimal ties that binary cannot hold
// go the way their stored value lies.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundedHundredths,
    ::testing::Values(HundredthsRow{0.0, 0}, HundredthsRow{-0.0, 0}, HundredthsRow{0.125, 12},
                      HundredthsRow{0.375, 38}, HundredthsRow{-0.625, 62}, HundredthsRow{0.875, 88},
                      HundredthsRow{0.005, 1}, HundredthsRow{0.015, 1}, HundredthsRow{1.005, 100},
                      HundredthsRow{2.675, 267}, HundredthsRow{99.995, 10000},
                      HundredthsRow{100.0, 10000}, HundredthsRow{-0.001, 0},
                      HundredthsRow{-0.005, 1}, HundredthsRow{-0.0050000001, 1},
                      HundredthsRow{0.0049999999, 0},
                      HundredthsRow{std::numeric_limits<double>::denorm_min(), 0},
                      HundredthsRow{DBL_MIN, 0}, HundredthsRow{1e-300, 0},
                      HundredthsRow{1e16, 1'000'000'000'000'000'000u},
                      HundredthsRow{0x1p53, 900'719'925'474'099'200u},
                      HundredthsRow{largest_exact, 18'446'744'073'709'548'800u},
                      HundredthsRow{-largest_exact, 18'446'744'073'709'548'800u},
                      HundredthsRow{first_too_large, std::nullopt},
                      HundredthsRow{1e20, std::nullopt}, HundredthsRow{DBL_MAX, std::nullopt},
                      HundredthsRow{std::numeric_limits<double>::infinity(), std::nullopt},
                      HundredthsRow{-std::numeric_limits<double>::infinity(), std::nullopt},
                      HundredthsRow{std::numeric_limits<double>::quiet_NaN(), std::nullopt}));

}  // namespace
}  // namespace tarnwick
