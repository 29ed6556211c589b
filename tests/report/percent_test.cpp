// Percentages truncated to hundredths, exact beyond 64 bits.
#include "report/percent.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "report_lines.hpp"

namespace tarnwick {
namespace {

constexpr std::uint64_t max64 = UINT64_MAX;

struct PercentCase {
    std::uint64_t a;
    std::uint64_t b;
    std::string whole;  ///< in decimal: it can outgrow 64 bits
    unsigned hundredths;
};

// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// PercentCase; a failing case then shows as "2 of 3".
void PrintTo(const PercentCase& c, std::ostream* out) { *out << c.a << " of " << c.b; }

class Percent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(Percent, TruncatesToHundredthsExactly) {
    const PercentCase& c = GetParam();
    // Compared as text because max64 of 1 gives 1844674407370955161500, which no 64-bit literal
    // can hold.
    EXPECT_EQ(testing::decimal_text(percent_whole(c.a, c.b)), c.whole);
    EXPECT_EQ(percent_hundredths(c.a, c.b), c.hundredths);
    // The combined call must give the same two parts as the separate ones, so it is held to the
    // same expected figures.
    const Percentage both = percent_of(c.a, c.b);
    EXPECT_EQ(testing::decimal_text(both.whole), c.whole);
    EXPECT_EQ(both.hundredths, c.hundredths);
}

// The figures follow integer division: for 7 of 27, 700 / 27 gives 25 whole, and 70000 / 27 = 2592
// leaves 92 hundredths. Shares may pass 100, as 3 of 2 gives 150. No case has a divisor of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Percent,
    ::testing::Values(
        PercentCase{2, 3, "66", 66}, PercentCase{1, 3, "33", 33}, PercentCase{7, 27, "25", 92},
        PercentCase{0, 5, "0", 0}, PercentCase{5, 5, "100", 0}, PercentCase{1, 10, "10", 0},
        PercentCase{1, 100, "1", 0}, PercentCase{1, 10000, "0", 1}, PercentCase{1, 10001, "0", 0},
        PercentCase{9999, 10000, "99", 99}, PercentCase{3, 2, "150", 0},
        PercentCase{400, 1, "40000", 0},
        // a * 100 and a * 10000 no longer fit in 32 bits
        PercentCase{42949673, 128849019, "33", 33}, PercentCase{4294967296, 8589934592, "50", 0},
        PercentCase{6000000000, 9000000000, "66", 66},
        // nor in 64 bits
        PercentCase{max64 / 3, max64, "33", 33}, PercentCase{max64, max64, "100", 0},
        PercentCase{max64 - 1, max64, "99", 99}, PercentCase{max64, 1, "1844674407370955161500", 0},
        PercentCase{max64, 3, "614891469123651720500", 0},
        PercentCase{max64, 7, "263524915338707880214", 28}));

// The 64-bit shortcut must give what the 128-bit arithmetic gives.
TEST(PercentDigits, PercentsAgreeAcrossTheNarrowLimit) {
    // Up to this a the product with 10000 fits in 64 bits, so the loop takes values on both sides
    // of it. Each b is nonzero because the expected values divide by it.
    const std::uint64_t limit = UINT64_MAX / 10000;
    for (std::uint64_t a : {limit - 1, limit, limit + 1, UINT64_MAX}) {
        for (std::uint64_t b : {std::uint64_t{1}, std::uint64_t{3}, limit, UINT64_MAX}) {
            EXPECT_EQ(percent_whole(a, b), Wide{a} * 100 / b);
            EXPECT_EQ(percent_hundredths(a, b), static_cast<unsigned>(Wide{a} * 10000 / b % 100));
            EXPECT_EQ(percent_of(a, b),
                      (Percentage{percent_whole(a, b), percent_hundredths(a, b)}));
        }
    }
    EXPECT_EQ(percent_whole(2, 3), 66u);
    EXPECT_EQ(percent_hundredths(2, 3), 66u);
}

// 3 of 20000 is 1.5 hundredths and 5 of 20000 is 2.5; both become 2, so rounding halves up would
// fail on the second. 99999 of 100000 is 9999.9 hundredths, which rounds to 10000 and so splits
// into 100 and 0.
TEST(RoundedPercentOfSum, RoundsToTheNearestHundredthTiesToEven) {
    struct Case {
        std::uint64_t part;
        // Wide because a sum of 64-bit parts can pass 64 bits, as twice UINT64_MAX does below.
        Wide sum;
        Percentage expected;
    };
    const Case cases[] = {
        {1, 3, {33, 33}},  // 33.333...
        {2, 3, {66, 67}},  // 66.666... rounds up, where truncation gave 66.66
        {3, 3, {100, 0}},
        {1, 40000, {0, 0}},  // 0.0025
        {3, 40000, {0, 1}},  // 0.0075
        {1, 20000, {0, 0}},  // 0.005: a tie, to the even 0.00
        {3, 20000, {0, 2}},  // 0.015: a tie, to the even 0.02
        {5, 20000, {0, 2}},  // 0.025: a tie, to the even 0.02
        {1077, 10000, {10, 77}},
        {107699, 1000000, {10, 77}},  // 10.7699 rounds up where truncation gave 10.76
        {99999, 100000, {100, 0}},    // 99.999 carries into the whole part
        {UINT64_MAX, Wide{UINT64_MAX} * 2, {50, 0}},
        {UINT64_MAX, Wide{UINT64_MAX} * 3, {33, 33}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rounded_percent_of_sum(c.part, c.sum), c.expected)
            << c.part << " of " << static_cast<std::uint64_t>(c.sum);
    }
}

}  // namespace
}  // namespace tarnwick
