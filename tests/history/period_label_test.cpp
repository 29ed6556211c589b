// A period's default label is the ISO week of a moment in UTC: weeks from
// Monday, each in the year of its Thursday. Labels given are 1 to 32
// printable characters.
#include "history/period_label.hpp"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(IsoWeekLabel, NamesTheWeekOfItsThursdaysYear) {
    const struct {
        std::int64_t seconds;
        const char* label;
    } rows[] = {
        {1797811199, "2026-W51"},  // 2026-12-20 23:59:59, a Sunday
        {1797832803, "2026-W52"},  // 2026-12-21 06:00:03, the Monday after
        {1798761600, "2026-W53"},  // 2027-01-01, a Friday
        {1799020799, "2026-W53"},  // 2027-01-03 23:59:59
        {1799020800, "2027-W01"},  // 2027-01-04, a Monday
        {1735560000, "2025-W01"},  // 2024-12-30, a Monday of the next year's week 1
        {1609459199, "2020-W53"},  // 2020-12-31 23:59:59
        {1609675200, "2020-W53"},  // 2021-01-03
        {0, "1970-W01"},           // a Thursday
    };
    for (const auto& row : rows) EXPECT_EQ(iso_week_label(row.seconds), row.label) << row.seconds;
}

TEST(UtcTimestamp, WritesTheMomentInUtc) {
    EXPECT_EQ(utc_timestamp(1797832803), "2026-12-21T06:00:03Z");
    EXPECT_EQ(utc_timestamp(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(utc_timestamp(1799020799), "2027-01-03T23:59:59Z");
}

TEST(PeriodLabelProblem, TakesOneToThirtyTwoPrintableCharacters) {
    EXPECT_EQ(period_label_problem("2026-W51"), "");
    EXPECT_EQ(period_label_problem("Dezember 2026, Woche 51 – Hub 42"), "");  // 32, one not ASCII
    EXPECT_EQ(period_label_problem(""), "it is empty");
    EXPECT_EQ(period_label_problem(std::string(33, 'w')), "it is longer than 32 characters");
    EXPECT_EQ(period_label_problem("week\t51"), "it holds a control character (byte 9)");
    EXPECT_EQ(period_label_problem("week \xff"), "it is not UTF-8 (byte 255)");
}

}  // namespace
}  // namespace tarnwick
