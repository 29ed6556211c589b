/*
 * Checks figures at and beyond the 64-bit limit: a 128-bit value as decimal text, hundreds of
 * bytes written out as bytes, and percentages where the numerator times 10000 stops fitting in 64
 * bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "report/percent.hpp"

namespace tarnwick {
namespace {

std::string digits(Wide value) { return decimal_text(value); }

std::string bytes(std::uint64_t hundreds) { return byte_figure(hundreds); }

TEST(PercentDigits, DecimalTextOnBothSidesOfSixtyFourBits) {
    EXPECT_EQ(digits(0), "0");
    EXPECT_EQ(digits(7), "7");
    EXPECT_EQ(digits(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(digits(Wide{UINT64_MAX} + 1), "18446744073709551616");
    EXPECT_EQ(digits(~Wide{0}), "340282366920938463463374607431768211455");
}

TEST(PercentDigits, ByteFigureAppendsTwoZerosExceptForZero) {
    // Two appended zeros would turn 0 into 000, so it stands alone; the largest count passes 64
    // bits once written in bytes.
    EXPECT_EQ(bytes(0), "0");
    EXPECT_EQ(bytes(4), "400");
    EXPECT_EQ(bytes(UINT64_MAX), "1844674407370955161500");
}

// The 64-bit shortcut must give what the 128-bit arithmetic gives.
TEST(PercentDigits, PercentsAgreeAcrossTheNarrowLimit) {
    // The largest a whose product with 10000 still fits: 1844674407370955 * 10000 is
    // 18446744073709550000, and one more would wrap.
    const std::uint64_t limit = UINT64_MAX / 10000;
    for (std::uint64_t a : {limit - 1, limit, limit + 1, UINT64_MAX}) {
        for (std::uint64_t b : {std::uint64_t{1}, std::uint64_t{3}, limit, UINT64_MAX}) {
            EXPECT_EQ(percent_whole(a, b), Wide{a} * 100 / b);
            EXPECT_EQ(percent_hundredths(a, b), static_cast<unsigned>(Wide{a} * 10000 / b % 100));
        }
    }
    EXPECT_EQ(percent_whole(2, 3), 66u);
    EXPECT_EQ(percent_hundredths(2, 3), 66u);
}

}  // namespace
}  // namespace tarnwick
