// The largest areas by inbound bytes are kept while the areas stream by: the
// largest first, the first in report order of equal ones, the others summed.
#include "report/largest_areas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarnwick {
namespace {

/// Keeps what largest_areas hands over; every other call is ignored.
class LargestAreasSink final : public ReportSink {
  public:
    void report_begins(const ReportOpening&) override {}
    void area_begins(const AreaFigures&) override {}
    void node_row(const NodeRowFigures&) override {}
    void area_ends(const AreaFigures&) override {}
    void largest_areas(const LargestAreasFigures& areas) override {
        ++calls;
        for (const LargeAreaFigures& area : areas.largest) {
            names.emplace_back(area.name);
            bytes_in.push_back(area.bytes_in);
            shares.push_back(area.bytes_in_share);
        }
        rest_count = areas.rest_count;
        rest_bytes_in = areas.rest_bytes_in;
        rest_share = areas.rest_share;
    }
    void node_totals_begin() override {}
    void node_total(const NodeTotalFigures&) override {}
    void bill(const BillFigures&) override {}
    void report_ends() override {}

    int calls = 0;
    std::vector<std::string> names;
    std::vector<Wide> bytes_in;
    std::vector<std::optional<Percentage>> shares;
    std::uint64_t rest_count = 0;
    Wide rest_bytes_in = 0;
    std::optional<Percentage> rest_share;
};

struct LargestCase {
    const char* what;
    std::size_t count;
    std::vector<std::pair<std::string, std::uint64_t>> areas;  ///< report order, hundreds of bytes
    std::vector<std::string> largest;
    std::uint64_t rest_count;
    Wide rest_bytes_in;  ///< bytes
};

void PrintTo(const LargestCase& c, std::ostream* os) { *os << c.what; }

class LargestAreasOf : public ::testing::TestWithParam<LargestCase> {};

TEST_P(LargestAreasOf, KeepsTheLargestAndSumsTheRest) {
    LargestAreas largest(GetParam().count);
    for (const auto& [name, bytes_in] : GetParam().areas) largest.note(name, bytes_in);
    LargestAreasSink sink;
    largest.hand_to(sink, 1000);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(sink.names, GetParam().largest);
    EXPECT_EQ(sink.rest_count, GetParam().rest_count);
    EXPECT_TRUE(sink.rest_bytes_in == GetParam().rest_bytes_in);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, LargestAreasOf,
    ::testing::Values(
        LargestCase{"no area", 3, {}, {}, 0, 0},
        LargestCase{"fewer than kept", 3, {{"A", 1}, {"B", 5}}, {"B", "A"}, 0, 0},
        LargestCase{"the rest summed",
                    2,
                    {{"A", 1}, {"B", 5}, {"C", 3}, {"D", 4}, {"E", 2}},
                    {"B", "D"},
                    3,
                    600},
        // Of equal areas the first in report order stays, whether the later
        // one comes while there is room or when the kept ones are full.
        LargestCase{"ties by report order",
                    2,
                    {{"A", 4}, {"B", 4}, {"C", 4}, {"D", 9}},
                    {"D", "A"},
                    2,
                    800},
        LargestCase{"a larger one pushes out the last of equals",
                    3,
                    {{"A", 2}, {"B", 2}, {"C", 2}, {"D", 3}},
                    {"D", "A", "B"},
                    1,
                    200},
        LargestCase{"none kept", 0, {{"A", 7}, {"B", 1}}, {}, 2, 800},
        LargestCase{
            "areas without inbound bytes", 2, {{"A", 0}, {"B", 0}, {"C", 0}}, {"A", "B"}, 1, 0}));

TEST(LargestAreas, SharesAreOfTheTotalTruncated) {
    LargestAreas largest(1);
    largest.note("A", 2);
    largest.note("B", 1);
    largest.note("C", 1);
    LargestAreasSink sink;
    largest.hand_to(sink, 3);
    ASSERT_EQ(sink.shares.size(), 1u);
    EXPECT_EQ(sink.shares[0], (Percentage{66, 66}));
    EXPECT_TRUE(sink.bytes_in[0] == 200);
    EXPECT_EQ(sink.rest_share, (Percentage{66, 66}));
}

TEST(LargestAreas, HaveNoShareOfNothing) {
    LargestAreas largest(1);
    largest.note("A", 2);
    largest.note("B", 1);
    LargestAreasSink sink;
    largest.hand_to(sink, 0);
    EXPECT_EQ(sink.shares, std::vector<std::optional<Percentage>>{std::nullopt});
    EXPECT_EQ(sink.rest_share, std::nullopt);
}

// The rest's sum passes 64 bits; its bytes are exact and it has no share.
TEST(LargestAreas, RestBeyond64Bits) {
    LargestAreas largest(0);
    largest.note("A", UINT64_MAX);
    largest.note("B", UINT64_MAX);
    LargestAreasSink sink;
    largest.hand_to(sink, UINT64_MAX);
    EXPECT_TRUE(sink.rest_bytes_in == Wide{UINT64_MAX} * 2 * 100);
    EXPECT_EQ(sink.rest_share, std::nullopt);
}

}  // namespace
}  // namespace tarnwick
