// A period recorded in a history file and read back: the tables come back
// as they were read, in the same order, so that every report of them is
// the same; a period is found with its packet; --replace takes the place of
// the period, keeping its packet unless a new one comes.
#include "history/history_file.hpp"

#include <gtest/gtest.h>

#include "history/schema.hpp"
#include "history_samples.hpp"

namespace tarnwick::testing {
namespace {

using HistoryFileTest = HistoryFolder;

// The one flag set here opens the file for writing. The tests that read a finished file back pass
// a default HistoryAccess{} instead.
HistoryAccess writable() { return {true}; }

TEST_F(HistoryFileTest, GivesBackTheTablesAReportIsMadeOf) {
    const SamplePeriod sample;
    {
        // The inner scope closes the writing file before the same path is opened again, so the
        // checks below see what reached the disk and not what the writing object still held.
        HistoryFile file(path("hub.db"), writable());
        ASSERT_TRUE(file.begin()) << file.problem();
        ASSERT_TRUE(file.record(sample.record("2026-W51"), nullptr)) << file.problem();
    }
    HistoryFile file(path("hub.db"), HistoryAccess{});
    const std::optional<RecordedPeriod> period = file.read("2026-W51");
    ASSERT_TRUE(period) << file.problem();
    EXPECT_EQ(period->stamp.recorded_at, "2026-12-21T06:00:05Z");
    EXPECT_EQ(period->version, "1.05");
    EXPECT_TRUE(period->options.mark_passthru);
    EXPECT_EQ(period->options.charset, Charset::cp866);
    EXPECT_EQ(period->options.title, "2:250/100, week 51");
    ASSERT_TRUE(period->bill);
    EXPECT_EQ(period->bill->units, sample.bill.units);
    EXPECT_EQ(period->bill->by, BillWeight::msgs);
    EXPECT_EQ(period->bill->excluded, sample.bill.excluded);
    // Both sides are rendered to text and JSON and compared as whole strings, so a row lost,
    // changed or out of order in either report fails here. The charset and title are not arguments
    // of reports_of(), which is why they are checked on their own above.
    EXPECT_EQ(reports_of(*period->tables, period->settings, period->stat_files, &*period->bill),
              reports_of(*sample.tables, sample.settings, sample.stat_files, &sample.bill));
}

TEST_F(HistoryFileTest, FindsAPeriodWithItsPacket) {
    const SamplePeriod sample;
    HistoryFile file(path("hub.db"), writable());
    ASSERT_TRUE(file.begin());
    EXPECT_FALSE(file.find("2026-W51"));
    ASSERT_TRUE(file.record(sample.record("2026-W51"), nullptr)) << file.problem();
    // record() ends what begin() started, so each further look or record in these tests comes
    // after a begin() of its own.
    ASSERT_TRUE(file.begin());
    const std::optional<PeriodStamp> found = file.find("2026-W51");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->label, "2026-W51");
    ASSERT_TRUE(found->packet);
    EXPECT_EQ(found->packet->name, "inbound/0000abcd.pkt");
    ASSERT_EQ(found->packet->messages.size(), 2U);
    EXPECT_EQ(found->packet->messages[1].msgid, "2:250/100 0000abce");
    EXPECT_TRUE(found->packet->messages[1].netmail);
    EXPECT_EQ(found->packet->messages[1].to, first_node);
    EXPECT_FALSE(file.find("2026-W52"));
    // Finding no period is an answer and not a failure: after two empty finds the file can still
    // be used.
    EXPECT_TRUE(file.usable());
}

TEST_F(HistoryFileTest, ReplacingAPeriodKeepsItsPacketUnlessANewOneCame) {
    const SamplePeriod sample;
    HistoryFile file(path("hub.db"), writable());
    ASSERT_TRUE(file.begin());
    ASSERT_TRUE(file.record(sample.record("2026-W51"), nullptr));
    ASSERT_TRUE(file.begin());
    std::optional<PeriodStamp> found = file.find("2026-W51");
    ASSERT_TRUE(found);
    // Passing false leaves the packet pointer null, which stands for a period recorded again with
    // nothing posted.
    PeriodRecord again = sample.record("2026-W51", false);
    again.recorded_at = "2026-12-22T06:00:00Z";
    // The stamp just found tells record() which period to replace; a first recording passes
    // nullptr.
    ASSERT_TRUE(file.record(again, &*found)) << file.problem();
    ASSERT_TRUE(file.begin());
    found = file.find("2026-W51");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->recorded_at, "2026-12-22T06:00:00Z");
    ASSERT_TRUE(found->packet);
    EXPECT_EQ(found->packet->messages.size(), 2U);
    // The message list is left empty on purpose: if the new packet were merged with the old one,
    // the two old messages would still show up below.
    PostedPacket reposted{"inbound/0000abcf.pkt", "2026-12-23T06:00:00Z", {}};
    PeriodRecord posted_again = sample.record("2026-W51", false);
    posted_again.packet = &reposted;
    ASSERT_TRUE(file.record(posted_again, &*found)) << file.problem();
    ASSERT_TRUE(file.begin());
    found = file.find("2026-W51");
    ASSERT_TRUE(found && found->packet);
    EXPECT_EQ(found->packet->name, "inbound/0000abcf.pkt");
    EXPECT_TRUE(found->packet->messages.empty());
    // The period's other rows were replaced, not added to.
    file.abandon();
    const std::optional<RecordedPeriod> period = file.read("2026-W51");
    ASSERT_TRUE(period);
    // The sample has 4 stat files and was recorded three times, so rows added instead of replaced
    // would give 12.
    EXPECT_EQ(period->stat_files.size(), sample.stat_files.size());
}

TEST_F(HistoryFileTest, SaysWhenNoSuchPeriodIsRecorded) {
    const SamplePeriod sample;
    {
        HistoryFile file(path("hub.db"), writable());
        ASSERT_TRUE(file.begin());
        ASSERT_TRUE(file.record(sample.record("2026-W51"), nullptr));
    }
    HistoryFile file(path("hub.db"), HistoryAccess{});
    // Unlike find(), which just comes back empty, read() also leaves a message in problem() for a
    // label that is not there.
    EXPECT_FALSE(file.read("2026-W50"));
    EXPECT_EQ(file.problem(), "'" + path("hub.db") + "': no period '2026-W50' is recorded there");
}

TEST_F(HistoryFileTest, ANewFileGetsTheSchemaOfThisVersion) {
    { HistoryFile file(path("hub.db"), writable()); }
    // Opening for writing and closing again, with no begin() or record(), is all that made this
    // file. The complaint is about the missing period, so the read got as far as looking for the
    // label.
    HistoryFile file(path("hub.db"), HistoryAccess{});
    EXPECT_FALSE(file.read("2026-W51"));
    EXPECT_EQ(file.problem(), "'" + path("hub.db") + "': no period '2026-W51' is recorded there");
}

}  // namespace
}  // namespace tarnwick::testing
