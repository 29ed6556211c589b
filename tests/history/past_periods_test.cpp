// Recorded periods read back for a trend and for the change since the period
// before: the last ones in the order first recorded, what each report showed
// (no ignored area), the NODE TOTALS shares and who paid what of the bill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/history_file.hpp"
#include "history_samples.hpp"

namespace tarnwick::testing {
namespace {

using PastPeriodsTest = HistoryFolder;

// Records the sample under each label in turn.
void record_all(const std::string& path, const std::vector<std::string>& labels) {
    const SamplePeriod sample;
    HistoryFile file(path, HistoryAccess{true});
    for (const std::string& label : labels) {
        ASSERT_TRUE(file.begin()) << file.problem();
        const std::optional<PeriodStamp> found = file.find(label);
        ASSERT_TRUE(file.record(sample.record(label), found ? &*found : nullptr)) << file.problem();
    }
}

std::vector<std::string> labels_of(const std::vector<PastPeriod>& periods) {
    std::vector<std::string> labels;
    for (const PastPeriod& period : periods) labels.push_back(period.label);
    return labels;
}

TEST_F(PastPeriodsTest, GivesTheLastPeriodsOldestFirst) {
    // Recorded anew, a period keeps its place.
    record_all(path("hub.db"), {"W1", "W3", "W2", "W1"});
    HistoryFile file(path("hub.db"), HistoryAccess{});
    const std::optional<RecordedTrend> last = file.last_periods(2);
    ASSERT_TRUE(last) << file.problem();
    EXPECT_EQ(labels_of(last->periods), (std::vector<std::string>{"W3", "W2"}));
    EXPECT_EQ(last->charset, Charset::cp866);
    const std::optional<RecordedTrend> all = file.last_periods(520);
    ASSERT_TRUE(all);
    EXPECT_EQ(labels_of(all->periods), (std::vector<std::string>{"W1", "W3", "W2"}));
}

TEST_F(PastPeriodsTest, GivesWhatTheReportShowed) {
    record_all(path("hub.db"), {"W1"});
    const SamplePeriod sample;
    HistoryFile file(path("hub.db"), HistoryAccess{});
    const std::optional<RecordedTrend> last = file.last_periods(1);
    ASSERT_TRUE(last) << file.problem();
    const PastPeriod& period = last->periods.at(0);
    // TECH.TALK and R25_sysop..., not the ignored LOCAL.TEST, in the order first read.
    ASSERT_EQ(period.areas.size(), 2u);
    EXPECT_EQ(period.areas[0].name, "TECH.TALK");
    EXPECT_EQ(period.areas[0].hundreds_in, 1536u);
    EXPECT_EQ(period.areas[0].msgs_out, 85u + 93u);
    EXPECT_EQ(period.areas[1].name, std::string("R25_sysop\xff\x00x", 12));
    EXPECT_EQ(period.areas[1].hundreds_out, 4'999'999'999u + 30u);
    ASSERT_EQ(period.nodes.size(), sample.node_totals.size());
    for (const NodeTotalFigures& row : sample.node_totals) {
        const auto same = [&](const PastNode& node) {
            return node.address == row.address && node.bytes_cost == row.bytes_cost &&
                   node.msgs_cost == row.msgs_cost;
        };
        EXPECT_TRUE(std::ranges::any_of(period.nodes, same));
    }
    ASSERT_TRUE(period.bill);
    EXPECT_EQ(period.bill->units, sample.bill.units);
    ASSERT_EQ(period.bill->payers.size(), sample.kept_bill.payers.size());
    for (std::size_t i = 0; i < period.bill->payers.size(); ++i) {
        EXPECT_EQ(period.bill->payers[i].address, sample.kept_bill.payers[i].address);
        EXPECT_EQ(period.bill->payers[i].units, sample.kept_bill.payers[i].units);
    }
}

TEST_F(PastPeriodsTest, FindsThePeriodBefore) {
    record_all(path("hub.db"), {"W1", "W2", "W3"});
    HistoryFile file(path("hub.db"), HistoryAccess{});
    const auto before = [&](std::string_view label) {
        const std::optional<PastPeriod> period = file.period_before(label);
        return period ? period->label : "none";
    };
    EXPECT_EQ(before("W3"), "W2");
    EXPECT_EQ(before("W2"), "W1");
    EXPECT_EQ(before("W1"), "none");
    // A period not recorded yet comes after the last one.
    EXPECT_EQ(before("W4"), "W3");
    EXPECT_TRUE(file.usable());
}

TEST_F(PastPeriodsTest, SaysWhenNoPeriodIsRecorded) {
    { HistoryFile made(path("hub.db"), HistoryAccess{true}); }
    HistoryFile file(path("hub.db"), HistoryAccess{});
    EXPECT_FALSE(file.period_before("W1"));
    EXPECT_TRUE(file.usable());
    EXPECT_FALSE(file.last_periods(3));
    EXPECT_EQ(file.problem(), "'" + path("hub.db") + "': no period is recorded there");
}

}  // namespace
}  // namespace tarnwick::testing
