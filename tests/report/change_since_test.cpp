// The report's figures with their change since an earlier period: each
// area met in both (its name in any ASCII case) and each node, the others
// marked new; with no earlier period the figures pass as they are.
#include "report/change_since.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

// ChangeSince stands between a report and its sink: report() plays the same short report into it,
// the callback given at construction supplies the earlier period, and Kept records the change that
// arrives with each figure. The entries of Kept follow the order of the calls, so index 0 is the
// area or node known from before and index 1 the new one.
constexpr NodeAddress downlink{2, 250, 101, 0};
constexpr NodeAddress newcomer{2, 250, 300, 0};

/// Keeps what reaches the renderer.
class Kept final : public ReportSink {
  public:
    void report_begins(const ReportOpening& opening) override {
        // The label is copied so that it can be checked after the call; "none" stands for an
        // opening without an earlier period.
        since = opening.previous_period ? std::string(*opening.previous_period) : "none";
    }
    void area_begins(const AreaFigures& area) override { areas.push_back(area.change); }
    void node_row(const NodeRowFigures&) override {}
    void area_ends(const AreaFigures&) override {}
    void largest_areas(const LargestAreasFigures&) override {}
    void node_totals_begin() override {}
    void node_total(const NodeTotalFigures& total) override { nodes.push_back(total.change); }
    void bill(const BillFigures&) override {}
    void report_ends() override {}

    std::string since;
    std::vector<std::optional<AreaChange>> areas;
    std::vector<std::optional<ShareChange>> nodes;
};

void report(ReportSink& sink) {
    sink.report_begins({});
    AreaFigures area;
    area.name = "Tech.Talk";
    area.bytes_in = 2000;
    area.bytes_out = 500;
    area.msgs_in = 3;
    area.msgs_out = 1;
    sink.area_begins(area);
    sink.area_ends(area);
    // The second area keeps the first one's figures, so only its name can make it new.
    area.name = "NEW.AREA";
    sink.area_begins(area);
    sink.area_ends(area);
    sink.node_totals_begin();
    sink.node_total({downlink, 12.345, 50.0, 0, 0});
    sink.node_total({newcomer, 1.0, 1.0, 0, 0});
    sink.report_ends();
}

TEST(ChangeSince, GivesEachFigureItsChangeSinceTheEarlierPeriod) {
    Kept kept;
    // Counts the lookups: one for the whole report, not one for each figure.
    int asked = 0;
    ChangeSince compared(kept, [&](const ReportOpening&) {
        ++asked;
        PastPeriod earlier;
        earlier.label = "2026-W50";
        // Past bytes are in hundreds, the report's in bytes: 15 is 1500, and 2000 less 1500 gives
        // 500. The order is bytes in, messages in, bytes out, messages out.
        earlier.areas = {{"TECH.TALK", 15, 5, 10, 1}};
        earlier.nodes = {{downlink, 12.0, 50.004}};
        return std::optional(earlier);
    });
    report(compared);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(kept.since, "2026-W50");
    ASSERT_EQ(kept.areas.size(), 2u);
    ASSERT_TRUE(kept.areas[0]);
    EXPECT_EQ(kept.areas[0]->bytes_in, SignedWide{500});
    EXPECT_EQ(kept.areas[0]->bytes_out, SignedWide{-500});
    EXPECT_EQ(kept.areas[0]->msgs_in, SignedWide{-2});
    EXPECT_EQ(kept.areas[0]->msgs_out, SignedWide{0});
    // An area without a match has no change at all, not a change from zero.
    EXPECT_FALSE(kept.areas[1]);
    ASSERT_EQ(kept.nodes.size(), 2u);
    ASSERT_TRUE(kept.nodes[0]);
    EXPECT_EQ(kept.nodes[0]->bytes_cost, 35);  // 12.35 less 12.00, as printed
    // Changes count hundredths of the rounded figures: 50.004 and 50.0 both round to 50.00, so
    // nothing changed.
    EXPECT_EQ(kept.nodes[0]->msgs_cost, 0);
    EXPECT_FALSE(kept.nodes[1]);
}

TEST(ChangeSince, WithoutAnEarlierPeriodPassesTheFiguresOn) {
    Kept kept;
    ChangeSince compared(kept, [](const ReportOpening&) { return std::optional<PastPeriod>(); });
    report(compared);
    EXPECT_EQ(kept.since, "none");
    // The same area and node do get a change in the test above, so the missing period alone leaves
    // these empty.
    EXPECT_FALSE(kept.areas[0]);
    EXPECT_FALSE(kept.nodes[0]);
}

}  // namespace
}  // namespace tarnwick
