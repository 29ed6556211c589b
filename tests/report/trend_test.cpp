// A trend's figures from recorded periods: areas and nodes gathered once,
// in their order, with a point for every period; each change from the
// period before, none in the first period or where that period lacks the
// figure; bills of different decimals compared exactly.
#include "report/trend.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

constexpr NodeAddress downlink{2, 250, 101, 0};
constexpr NodeAddress point_of_hub{2, 250, 100, 1};
constexpr NodeAddress other_zone{1, 1, 1, 0};

PastPeriod period(std::string label, std::vector<PastArea> areas, std::vector<PastNode> nodes,
                  std::optional<PastBill> bill = std::nullopt) {
    return {std::move(label), 1000, 10, std::move(areas), std::move(nodes), std::move(bill)};
}

TEST(Trend, GathersEachAreaOnceByItsNameIgnoringAsciiCase) {
    const std::vector<PastPeriod> periods = {
        period("W1", {{"tech.talk", 10, 1, 20, 2}, {"B.AREA", 1, 1, 1, 1}}, {}),
        period("W2", {{"TECH.TALK", 15, 2, 30, 4}, {"a.area", 5, 5, 5, 5}}, {}),
    };
    const TrendFigures trend = trend_of(periods, 2);
    ASSERT_EQ(trend.areas.size(), 3u);
    // By the folded name; named as the newest period that has it reads it.
    EXPECT_EQ(trend.areas[0].name, "a.area");
    EXPECT_EQ(trend.areas[1].name, "B.AREA");
    EXPECT_EQ(trend.areas[2].name, "TECH.TALK");
    const AreaTrend& tech = trend.areas[2];
    ASSERT_EQ(tech.points.size(), 2u);
    ASSERT_TRUE(tech.points[0] && tech.points[1]);
    EXPECT_EQ(tech.points[0]->counts.bytes_in, Wide{1000});  // hundreds as bytes
    EXPECT_FALSE(tech.points[0]->change);
    ASSERT_TRUE(tech.points[1]->change);
    EXPECT_EQ(tech.points[1]->change->bytes_in, SignedWide{500});
    EXPECT_EQ(tech.points[1]->change->msgs_out, SignedWide{2});
    EXPECT_FALSE(trend.areas[0].points[0]);
    EXPECT_FALSE(trend.areas[1].points[1]);
}

TEST(Trend, HasNoChangeWhereThePeriodBeforeLacksTheArea) {
    const std::vector<PastPeriod> periods = {
        period("W1", {{"A", 50, 5, 50, 5}}, {}),
        period("W2", {}, {}),
        period("W3", {{"A", 20, 2, 20, 2}}, {}),
        period("W4", {{"A", 10, 1, 10, 1}}, {}),
    };
    const TrendFigures trend = trend_of(periods, 4);
    const AreaTrend& area = trend.areas.at(0);
    EXPECT_FALSE(area.points[1]);
    ASSERT_TRUE(area.points[2]);
    EXPECT_FALSE(area.points[2]->change);
    ASSERT_TRUE(area.points[3] && area.points[3]->change);
    EXPECT_EQ(area.points[3]->change->bytes_in, SignedWide{-1000});
    EXPECT_EQ(area.points[3]->change->msgs_in, SignedWide{-1});
}

// Past 64 bits both ways: a count held at the maximum, then none.
TEST(Trend, ChangesOfTheLargestCountsAreExact) {
    const std::vector<PastPeriod> periods = {
        period("W1", {{"A", UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX}}, {}),
        period("W2", {{"A", 0, 0, 0, 0}}, {}),
    };
    const AreaChange change = *trend_of(periods, 2).areas[0].points[1]->change;
    EXPECT_EQ(change.bytes_in, -static_cast<SignedWide>(Wide{UINT64_MAX} * 100));
    EXPECT_EQ(change.msgs_out, -static_cast<SignedWide>(UINT64_MAX));
}

TEST(Trend, OrdersNodesByZoneNetNodeAndPoint) {
    const std::vector<PastPeriod> periods = {
        period("W1", {}, {{point_of_hub, 1.0, 1.0}, {downlink, 2.0, 2.0}, {other_zone, 3.0, 3.0}}),
    };
    const TrendFigures trend = trend_of(periods, 1);
    ASSERT_EQ(trend.nodes.size(), 3u);
    EXPECT_EQ(trend.nodes[0].address, other_zone);
    EXPECT_EQ(trend.nodes[1].address, point_of_hub);
    EXPECT_EQ(trend.nodes[2].address, downlink);
}

// A share's change is that of the shares as printed: 1.004 prints 1.00,
// 1.006 prints 1.01, so the change reads 0.01 though the shares differ by less.
TEST(Trend, ChangesSharesAsPrinted) {
    const std::vector<PastPeriod> periods = {
        period("W1", {}, {{downlink, 1.004, 20.0}}),
        period("W2", {}, {{downlink, 1.006, 19.996}}),
    };
    const TrendFigures trend = trend_of(periods, 2);
    const NodeTrend& node = trend.nodes.at(0);
    EXPECT_EQ(node.points[0]->bytes_cost, 100);
    EXPECT_EQ(node.points[1]->bytes_cost, 101);
    ASSERT_TRUE(node.points[1]->change);
    EXPECT_EQ(node.points[1]->change->bytes_cost, 1);
    EXPECT_EQ(node.points[1]->change->msgs_cost, 0);
}

TEST(Trend, ComparesBillsInTheFinerDecimals) {
    const std::vector<PastPeriod> periods = {
        period("W1", {}, {{downlink, 10.0, 10.0}}, PastBill{10000, 2, {{downlink, 1234}}}),
        period("W2", {}, {{downlink, 10.0, 10.0}, {point_of_hub, 1.0, 1.0}},
               PastBill{120000, 3, {{downlink, 12000}}}),
        period("W3", {}, {{downlink, 10.0, 10.0}}),
    };
    const TrendFigures trend = trend_of(periods, 3);
    EXPECT_TRUE(trend.billed);
    ASSERT_TRUE(trend.periods[1].bill);
    EXPECT_EQ(trend.periods[1].bill->decimals, 3u);
    EXPECT_FALSE(trend.periods[2].bill);
    const NodeTrend& paying = trend.nodes[1];
    ASSERT_EQ(paying.address, downlink);
    ASSERT_TRUE(paying.points[1]->bill_change);
    // 12.000 less 12.34
    EXPECT_EQ(paying.points[1]->bill_change->units, SignedWide{-340});
    EXPECT_EQ(paying.points[1]->bill_change->decimals, 3u);
    EXPECT_FALSE(paying.points[2]->bill);
    EXPECT_FALSE(paying.points[2]->bill_change);
    // A node of a billed period that paid no part has no amount.
    EXPECT_FALSE(trend.nodes[0].points[1]->bill);
}

TEST(Trend, KeepsThePeriodsAskedFor) {
    const std::vector<PastPeriod> periods = {period("only", {}, {})};
    const TrendFigures trend = trend_of(periods, 52);
    EXPECT_EQ(trend.asked, 52u);
    ASSERT_EQ(trend.periods.size(), 1u);
    EXPECT_EQ(trend.periods[0].label, "only");
    EXPECT_EQ(trend.periods[0].total_bytes_in, Wide{100000});
    EXPECT_FALSE(trend.billed);
}

// The hundredths of "%.2f", ties to even on the double's exact value.
class ShareHundredths : public ::testing::TestWithParam<double> {};

TEST_P(ShareHundredths, AreThoseOfPrintf) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.2f", GetParam());
    std::string digits(printed);
    digits.erase(digits.find('.'), 1);
    EXPECT_EQ(share_hundredths(GetParam()), std::stoll(digits)) << printed;
}

INSTANTIATE_TEST_SUITE_P(Values, ShareHundredths,
                         ::testing::Values(0.0, 0.125, 0.375, 2.675, 1.005, 99.995, 100.0,
                                           33.333333333333336, 0.004999999, -0.005, -1.255,
                                           123456789.125));

TEST(ShareHundredths, OfWhatNoShareIsAreNone) {
    EXPECT_EQ(share_hundredths(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(share_hundredths(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(share_hundredths(1e300), 0);
}

}  // namespace
}  // namespace tarnwick
