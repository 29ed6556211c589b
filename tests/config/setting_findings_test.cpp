// What reading a configuration reports, in the GNU form a check prints, with
// each problem's line: unknown keywords with a suggestion, addresses that do
// not parse whole or give no zone, addnode lines beyond the first argument
// and the first line, the rest of a line past 119 characters, and no
// statistics file at all. The settings and echoes stay as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../tool/failing_stream.hpp"
#include "../tool/scratch_file.hpp"
#include "byte_pieces.hpp"
#include "config/settings.hpp"

namespace tarnwick {
namespace {

// The name becomes part of the gtest test name, so it must be unique in the table and made of
// letters, digits and underscores. The texts are std::string because some rows are built from
// repeated characters.
struct FindingsRow {
    const char* name;
    std::string text;
    std::string findings;  // as a check prints them, one per line
};

// Prints the name alone; the texts hold line breaks and runs of over a hundred characters that
// would swamp a failure message.
void PrintTo(const FindingsRow& row, std::ostream* os) { *os << row.name; }

// The findings of reading `in` as hub.cfg; the echoes go nowhere.
std::string findings_of(ByteSource& in, std::vector<WrittenFilter>* filters = nullptr) {
    std::string echo;
    std::string findings;
    const Console console(echo);
    Diagnostics diagnostics(Console(findings), Diagnostics::Form::gnu);
    SettingsReading reading(console, diagnostics);
    reading.file_name = "hub.cfg";
    Settings settings;
    read_setting_stream(in, settings, reading);
    if (filters != nullptr) *filters = reading.filters;
    return findings;
}

std::string findings_of(const std::string& text, std::vector<WrittenFilter>* filters = nullptr) {
    ByteSource in(testing::bytes_of(text));
    return findings_of(in, filters);
}

class Findings : public ::testing::TestWithParam<FindingsRow> {};

TEST_P(Findings, AreReportedWithTheirLines) {
    EXPECT_EQ(findings_of(GetParam().text), GetParam().findings);
}

const std::string statfile = "statfile a.dat\n";

// The long-line rows are measured to the cut after 119 characters. "statfile " is 9, 106 x make
// 115 and " ab." makes 119, so "dat" starts the rest at column 120 and is taken for a keyword. In
// the next row "statfile a.dat" is 14 and 105 blanks make 119, so the rest starts with a real
// keyword. In the row after it, 9 and 110 x make exactly 119, which is not cut. Changing the
// length of a name moves the cut and with it the expected text.
INSTANTIATE_TEST_SUITE_P(
    Texts, Findings,
    ::testing::Values(
        FindingsRow{
            "CleanConfiguration",
            "; a hub\nignorenode 2:292/1 3 .1\naddnode 2:292/100.1\nhubarea all\n" + statfile, ""},
        FindingsRow{"MisspeltKeyword", statfile + "\nignornode 2:292/1\n",
                    "hub.cfg:3: error: unknown keyword 'ignornode'; did you mean 'ignorenode'? "
                    "[unknown-keyword]\n"},
        FindingsRow{"UnknownKeywordFarFromAny", "uplink 2:292/1\n" + statfile,
                    "hub.cfg:1: error: unknown keyword 'uplink' [unknown-keyword]\n"},
        FindingsRow{"AddressWithoutZone", "ignorenode 292/1\n" + statfile,
                    "hub.cfg:1: error: address '292/1' gives no zone: the ignored node is "
                    "0:292/1.0, in zone 0 [address-without-zone]\n"},
        FindingsRow{"AddressWithZone0", "ignorenode 0:292/1\n" + statfile,
                    "hub.cfg:1: error: address '0:292/1' has zone 0: the ignored node is "
                    "0:292/1.0, in zone 0 [address-without-zone]\n"},
        // Later addresses of a line take the zone of the one before them.
        FindingsRow{"ZoneFromTheAddressBefore", "ignorenode 2:292/1 5 .6\n" + statfile, ""},
        FindingsRow{"AddressNotWhole", "ignorenode 2:292:1, 2:292/*\n" + statfile,
                    "hub.cfg:1: error: address '2:292:1' does not parse whole: the ignored node "
                    "is 2:0/292.0 [address-not-whole]\n"
                    "hub.cfg:1: error: address '2:292/*' does not parse whole: the ignored node "
                    "is 2:292/0.0 [address-not-whole]\n"},
        FindingsRow{"AddnodeWithoutZoneAddsNothing", "addnode 292/800.1\n" + statfile,
                    "hub.cfg:1: error: addnode '292/800.1' leaves the added node at "
                    "0:292/800.1: zone 0 adds nothing [addnode-adds-nothing]\n"},
        FindingsRow{"AddnodeTwice", "addnode 2:292/100.1 2:292/101\n" + statfile + "addnode 5\n",
                    "hub.cfg:1: warning: addnode takes one address: '2:292/101' ignored "
                    "[addnode-extra-arguments]\n"
                    "hub.cfg:3: warning: addnode again (line 1 had one): this address updates "
                    "that one, and only the last addnode line counts [addnode-repeated]\n"},
        FindingsRow{"AddnodeWithoutAddress", "addnode ; none\n" + statfile,
                    "hub.cfg:1: warning: addnode without an address does nothing "
                    "[addnode-without-address]\n"},
        // Carriage returns do not count towards the 119 characters.
        FindingsRow{"LongLineRestLosesItsNames",
                    "statfile " + std::string(106, 'x') + " ab.dat c.dat\r\n",
                    "hub.cfg:1: error: line longer than 119 characters: from column 120 on it "
                    "is read as a line of its own, a name across the cut split in two, "
                    "'dat' read as its keyword and 'c.dat' lost [long-line]\n"
                    "hub.cfg:1: error: unknown keyword 'dat' [unknown-keyword]\n"},
        FindingsRow{"LongLineRestWithAKeyword",
                    "statfile a.dat" + std::string(105, ' ') + "statfile b.dat\n",
                    "hub.cfg:1: error: line longer than 119 characters: from column 120 on it "
                    "is read as a line of its own, 'statfile' read as its keyword [long-line]\n"},
        FindingsRow{"LineOf119CharactersIsWhole", "statfile " + std::string(110, 'x') + "\n", ""},
        FindingsRow{"NoStatisticsFile", "; nothing\n",
                    "hub.cfg: error: no statfile line names a statistics file [no-statfile]\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WrittenFilters, KeepEachEntryWithItsLineAndWhatItBecame) {
    std::vector<WrittenFilter> filters;
    findings_of("hubarea all R29\nignorenode 2:292/1 uplink\nignorearea LOCAL\n" + statfile,
                &filters);
    ASSERT_EQ(filters.size(), 4u);
    EXPECT_EQ(filters[0].list, WrittenFilter::List::hub_area);
    EXPECT_EQ(filters[0].text, "R29");
    EXPECT_EQ(filters[0].line, 1u);
    EXPECT_EQ(filters[1].list, WrittenFilter::List::ignored_node);
    EXPECT_EQ(filters[1].address, (NodeAddress{2, 292, 1, 0}));
    EXPECT_FALSE(filters[1].reported_as_misread);
    EXPECT_EQ(filters[2].text, "uplink");
    EXPECT_TRUE(filters[2].reported_as_misread);
    EXPECT_EQ(filters[3].list, WrittenFilter::List::ignored_area);
    EXPECT_EQ(filters[3].line, 3u);
}

// A read error is not the end of the text: the lines after it are lost, and
// the report cannot be trusted.
TEST(ReadError, IsAnErrorOfItsOwnBesidesWhatItLost) {
    const testing::ScratchFile scratch("statfile a.dat\n");
    const FileHandle file = testing::stream_whose_reads_fail(scratch.path());
    if (!file) GTEST_SKIP() << "this C library reads a stream opened for writing as empty";
    ReadBuffer buffer;
    ByteSource stream(file.get(), buffer, scratch.path());
    const std::string findings = findings_of(stream);
    EXPECT_TRUE(findings.starts_with("hub.cfg:1: error: reading the configuration failed: "))
        << findings;
    EXPECT_NE(findings.find("[config-read-error]\n"), std::string::npos) << findings;
    EXPECT_TRUE(findings.ends_with("[no-statfile]\n")) << findings;
}

}  // namespace
}  // namespace tarnwick
