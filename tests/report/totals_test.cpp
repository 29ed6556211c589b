#include "report/totals.hpp"

#include <gtest/gtest.h>

#include "report_fixtures.hpp"

namespace tarnwick {
namespace {

using report_test::add_area;

TEST(ComputeTotals, CountAreasThatSentAnythingOut) {
    TrafficTables tables;
    AreaEntry& both = add_area(tables, "BOTH", 10, 1000, {{"1:1/1", 3, 30}, {"1:1/2", 4, 40}});
    AreaEntry& msgs_only = add_area(tables, "MSGS.ONLY", 20, 2000, {{"1:1/1", 5, 0}});
    AreaEntry& bytes_only = add_area(tables, "BYTES.ONLY", 40, 0, {{"1:1/1", 0, 7}});
    AreaEntry& no_nodes = add_area(tables, "NO.NODES", 80000, 800000, {});
    AreaEntry& zero_nodes = add_area(tables, "ZERO.NODES", 160, 16000, {{"1:1/3", 0, 0}});

    const InboundTotals totals = compute_totals(tables, {});

    EXPECT_EQ(totals.bytes_in, 1000u + 2000u);
    EXPECT_EQ(totals.msgs_in, 10u + 20u + 40u);
    EXPECT_EQ(both.msgs_out, 7u);
    EXPECT_EQ(both.bytes_out, 70u);
    EXPECT_EQ(msgs_only.msgs_out, 5u);
    EXPECT_EQ(msgs_only.bytes_out, 0u);
    EXPECT_EQ(bytes_only.bytes_out, 7u);
    EXPECT_EQ(no_nodes.msgs_out + no_nodes.bytes_out, 0u);
    EXPECT_EQ(zero_nodes.msgs_out + zero_nodes.bytes_out, 0u);
}

TEST(ComputeTotals, LeaveIgnoredAreasUntouched) {
    TrafficTables tables;
    AreaEntry& ignored = add_area(tables, "Spam.Echo", 10, 1000, {{"1:1/1", 3, 30}});
    ignored.msgs_out = 77;
    ignored.bytes_out = 88;
    AreaEntry& counted = add_area(tables, "LOCAL", 1, 100, {{"1:1/1", 1, 1}});
    Settings settings;
    add_ignored_area(settings, "SPAM.ECHO");

    const InboundTotals totals = compute_totals(tables, settings);

    EXPECT_EQ(totals.bytes_in, 100u);
    EXPECT_EQ(totals.msgs_in, 1u);
    EXPECT_EQ(ignored.msgs_out, 77u);
    EXPECT_EQ(ignored.bytes_out, 88u);
    EXPECT_EQ(counted.msgs_out, 1u);

    settings.ignore_all_areas = true;
    const InboundTotals none = compute_totals(tables, settings);
    EXPECT_EQ(none.bytes_in, 0u);
    EXPECT_EQ(none.msgs_in, 0u);
}

TEST(ComputeTotals, SumsGoBeyond32Bits) {
    TrafficTables tables;
    AreaEntry& area = add_area(tables, "BIG", 5000000000, 4294967296,
                               {{"1:1/1", 4294967295, 4294967295}, {"1:1/2", 1, 1}});
    add_area(tables, "MORE", 5000000000, 4294967296, {{"1:1/1", 1, 1}});

    const InboundTotals totals = compute_totals(tables, {});

    EXPECT_EQ(area.msgs_out, 4294967296u);
    EXPECT_EQ(area.bytes_out, 4294967296u);
    EXPECT_EQ(totals.msgs_in, 10000000000u);
    EXPECT_EQ(totals.bytes_in, 8589934592u);
}

constexpr std::uint64_t most = UINT64_MAX;

TEST(ComputeTotals, SumsReachTheMaximumExactlyWithoutOverflow) {
    TrafficTables tables;
    AreaEntry& full = add_area(tables, "FULL", most - 8, most - 10, {{"1:1/1", most - 5, 3}});
    add_area(tables, "REST", 7, 9, {{"1:1/1", 5, 3}});
    AreaEntry& both = add_area(tables, "BOTH", 1, 1, {{"1:1/1", most - 1, most}, {"1:1/2", 1, 0}});

    const InboundTotals totals = compute_totals(tables, {});

    EXPECT_EQ(full.msgs_out, most - 5);
    EXPECT_EQ(both.msgs_out, most);
    EXPECT_EQ(both.bytes_out, most);
    EXPECT_EQ(totals.msgs_in, most);
    EXPECT_EQ(totals.bytes_in, most);
    EXPECT_TRUE(tables.overflows().empty());
}

TEST(ComputeTotals, SumsPastTheMaximumHoldThereAndAreNoted) {
    TrafficTables tables;
    AreaEntry& msgs = add_area(tables, "MSGS", 1, 1, {{"1:1/1", most, 0}, {"1:1/2", 1, 0}});
    AreaEntry& bytes = add_area(tables, "BYTES", 1, 1, {{"1:1/1", 0, most - 1}, {"1:1/2", 0, 2}});
    AreaEntry& fits = add_area(tables, "FITS", most - 1, 1, {{"1:1/1", 1, 1}});

    const InboundTotals totals = compute_totals(tables, {});

    EXPECT_EQ(msgs.msgs_out, most);
    EXPECT_EQ(bytes.bytes_out, most);
    EXPECT_EQ(fits.msgs_out, 1u);
    // The inbound totals pass it too: FITS alone brings all but one message.
    EXPECT_EQ(totals.msgs_in, most);
    EXPECT_EQ(totals.bytes_in, 3u);
    // Areas are summed newest first; the totals' overflow has no area.
    const std::vector<CountOverflow> noted = {{&bytes, std::nullopt}, {&msgs, std::nullopt}, {}};
    EXPECT_EQ(tables.overflows(), noted);
}

}  // namespace
}  // namespace tarnwick
