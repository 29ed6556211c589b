/*
 * Checks how traffic counters are summed: inbound messages and bytes over the areas, outbound ones
 * over an area's nodes, and which sums went past 64 bits. Each test fills a TrafficTables through
 * add_area, runs inbound_totals, outbound_sums or compute_report on it and compares exact figures.
 * The AreaEntry references are used after further areas were added, so the tables must not move
 * their entries.
 */
#include "report/totals.hpp"

#include <gtest/gtest.h>

#include "report_fixtures.hpp"

namespace tarnwick {
namespace {

using report_test::add_area;

TEST(InboundTotals, CountAreasThatSentAnythingOut) {
    TrafficTables tables;
    // After the name come the messages and then the bytes brought in; each node gives its address,
    // then messages and bytes sent.
    const AreaEntry& both =
        add_area(tables, "BOTH", 10, 1000, {{"1:1/1", 3, 30}, {"1:1/2", 4, 40}});
    const AreaEntry& msgs_only = add_area(tables, "MSGS.ONLY", 20, 2000, {{"1:1/1", 5, 0}});
    const AreaEntry& bytes_only = add_area(tables, "BYTES.ONLY", 40, 0, {{"1:1/1", 0, 7}});
    // Inbound counts this large would show in the totals at once if an area without outbound
    // traffic were counted.
    const AreaEntry& no_nodes = add_area(tables, "NO.NODES", 80000, 800000, {});
    const AreaEntry& zero_nodes = add_area(tables, "ZERO.NODES", 160, 16000, {{"1:1/3", 0, 0}});

    const InboundTotals totals = inbound_totals(tables, {});

    EXPECT_EQ(totals.bytes_in, 1000u + 2000u);
    // The 40 messages of BYTES.ONLY count although it sent no message out: one nonzero outbound
    // figure is enough.
    EXPECT_EQ(totals.msgs_in, 10u + 20u + 40u);
    EXPECT_EQ(outbound_sums(tables, both).msgs_out, 7u);
    EXPECT_EQ(outbound_sums(tables, both).bytes_out, 70u);
    EXPECT_EQ(outbound_sums(tables, msgs_only).msgs_out, 5u);
    EXPECT_EQ(outbound_sums(tables, msgs_only).bytes_out, 0u);
    EXPECT_EQ(outbound_sums(tables, bytes_only).bytes_out, 7u);
    EXPECT_FALSE(outbound_sums(tables, no_nodes).any());
    EXPECT_FALSE(outbound_sums(tables, zero_nodes).any());
}

TEST(InboundTotals, LeaveIgnoredAreasOut) {
    TrafficTables tables;
    add_area(tables, "Spam.Echo", 10, 1000, {{"1:1/1", 3, 30}});
    add_area(tables, "LOCAL", 1, 100, {{"1:1/1", 1, 1}});
    Settings settings;
    // Differs from the area's name in letter case only and must still match, which leaves LOCAL's
    // 1 message and 100 bytes.
    settings.add_ignored_area("SPAM.ECHO");

    const InboundTotals totals = inbound_totals(tables, settings);

    EXPECT_EQ(totals.bytes_in, 100u);
    EXPECT_EQ(totals.msgs_in, 1u);

    settings.ignore_all_areas();
    const InboundTotals none = inbound_totals(tables, settings);
    EXPECT_EQ(none.bytes_in, 0u);
    EXPECT_EQ(none.msgs_in, 0u);
}

TEST(InboundTotals, SumsGoBeyond32Bits) {
    TrafficTables tables;
    // In 32 bits the outbound sums, 4294967295 + 1, would wrap to 0.
    const AreaEntry& area = add_area(tables, "BIG", 5000000000, 4294967296,
                                     {{"1:1/1", 4294967295, 4294967295}, {"1:1/2", 1, 1}});
    add_area(tables, "MORE", 5000000000, 4294967296, {{"1:1/1", 1, 1}});

    const InboundTotals totals = inbound_totals(tables, {});

    EXPECT_EQ(outbound_sums(tables, area).msgs_out, 4294967296u);
    EXPECT_EQ(outbound_sums(tables, area).bytes_out, 4294967296u);
    EXPECT_EQ(totals.msgs_in, 10000000000u);
    EXPECT_EQ(totals.bytes_in, 8589934592u);
}

constexpr std::uint64_t most = UINT64_MAX;

TEST(InboundTotals, SumsReachTheMaximumExactlyWithoutBeingHeld) {
    TrafficTables tables;
    // The inbound messages add up to (most - 8) + 7 + 1 = most, the bytes to (most - 10) + 9 + 1 =
    // most.
    const AreaEntry& full = add_area(tables, "FULL", most - 8, most - 10, {{"1:1/1", most - 5, 3}});
    add_area(tables, "REST", 7, 9, {{"1:1/1", 5, 3}});
    const AreaEntry& both =
        add_area(tables, "BOTH", 1, 1, {{"1:1/1", most - 1, most}, {"1:1/2", 1, 0}});

    const InboundTotals totals = inbound_totals(tables, {});

    EXPECT_EQ(outbound_sums(tables, full).msgs_out, most - 5);
    EXPECT_EQ(outbound_sums(tables, both).msgs_out, most);
    EXPECT_EQ(outbound_sums(tables, both).bytes_out, most);
    EXPECT_FALSE(outbound_sums(tables, both).held);
    EXPECT_EQ(totals.msgs_in, most);
    EXPECT_EQ(totals.bytes_in, most);
    // Over the three areas 1:1/1 sent more than most messages, yet this flag stays false: it
    // covers the inbound sums alone.
    EXPECT_FALSE(totals.held);
}

TEST(InboundTotals, SumsPastTheMaximumAreHeldThere) {
    TrafficTables tables;
    const AreaEntry& msgs = add_area(tables, "MSGS", 1, 1, {{"1:1/1", most, 0}, {"1:1/2", 1, 0}});
    const AreaEntry& bytes =
        add_area(tables, "BYTES", 1, 1, {{"1:1/1", 0, most - 1}, {"1:1/2", 0, 2}});
    const AreaEntry& fits = add_area(tables, "FITS", most - 1, 1, {{"1:1/1", 1, 1}});

    const InboundTotals totals = inbound_totals(tables, {});

    EXPECT_EQ(outbound_sums(tables, msgs).msgs_out, most);
    // One flag serves both outbound sums: the messages pass the limit by one while the bytes stay
    // at 0.
    EXPECT_TRUE(outbound_sums(tables, msgs).held);
    EXPECT_EQ(outbound_sums(tables, bytes).bytes_out, most);
    EXPECT_TRUE(outbound_sums(tables, bytes).held);
    EXPECT_EQ(outbound_sums(tables, fits).msgs_out, 1u);
    EXPECT_FALSE(outbound_sums(tables, fits).held);
    // The inbound totals pass it too: FITS alone brings all but one message.
    EXPECT_EQ(totals.msgs_in, most);
    EXPECT_EQ(totals.bytes_in, 3u);
    EXPECT_TRUE(totals.held);
}

// The model names each held sum once: the areas in report order, then the
// nodes' sums over the areas, then the inbound totals, which belong to no area.
TEST(ComputeReport, ReturnsTheSumsItHeld) {
    TrafficTables tables;
    const AreaEntry& msgs = add_area(tables, "MSGS", 1, 1, {{"1:1/1", most, 0}, {"1:1/2", 1, 0}});
    const AreaEntry& bytes =
        add_area(tables, "BYTES", 1, 1, {{"1:1/1", 0, most - 1}, {"1:1/2", 0, 2}});
    // Brings the bytes of 1:1/1 to 0 + (most - 1) + 1, exactly the limit, so only its messages
    // overflow.
    add_area(tables, "FITS", most - 1, 1, {{"1:1/1", 1, 1}});

    report_test::RecordedReport recorded;
    const CountOverflows held = compute_report(tables, {}, {}, recorded).held;

    // 1:1/1 sent the most messages in MSGS and one more in FITS.
    const std::vector<CountOverflow> expected = {
        {&bytes, std::nullopt}, {&msgs, std::nullopt}, {nullptr, NodeAddress{1, 1, 1, 0}}, {}};
    // BYTES precedes MSGS although it was added later, so the order does not follow insertion.
    EXPECT_EQ(held.list(), expected);
}

}  // namespace
}  // namespace tarnwick
