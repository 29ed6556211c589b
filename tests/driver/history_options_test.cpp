// The history's options on the command line: what each takes, and the
// combinations refused before any file is opened.
#include "driver/history_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/command_line.hpp"

namespace tarnwick {
namespace {

// Feeds one argument list per row to parse_command_line and checks the two results a caller sees:
// the problem text and the request. A row states only its arguments and the expected problem; the
// expected request is derived from whether that problem is empty, so the two cannot disagree
// within a row. Rows share no state and run as separate tests, in any order. No row needs its
// files to exist, since only the parsing of the words is exercised.
struct HistoryRow {
    // Becomes the last part of the test's name through the generator lambda at the end of the
    // table, so it must be unique and hold only letters, digits and underscores, as GoogleTest
    // requires.
    const char* name;
    // The words after the program's name, which is itself left out: the first element is already
    // an option. The pointers are to string literals, so they outlive every test.
    std::vector<const char*> args;
    std::string problem;  // empty: taken
};

// Needs no setup or members, because the row carries everything a test uses.
class HistoryOptionsTable : public ::testing::TestWithParam<HistoryRow> {};

TEST_P(HistoryOptionsTable, TakesOrRefusesTheOptions) {
    const HistoryRow& row = GetParam();
    const CommandLine line = parse_command_line(row.args);
    // Compares the whole message, including the quoted input, so rewording a message in the parser
    // means changing its rows here. For an accepted row this also demands that no problem is
    // reported.
    EXPECT_EQ(line.problem, row.problem);
    // Accepted rows all expect Request::report, whether they record, repost, reprint or show a
    // trend: these modes have no request value of their own. Both checks are EXPECT, so a wrong
    // message does not hide a wrong request.
    EXPECT_EQ(line.request, row.problem.empty() ? Request::report : Request::bad_option);
}

// Limits are tested from both sides: --trend takes 1 and 520 but refuses 0 and 521, and a period
// of 33 characters is one too long. TrendHuge exceeds 64 bits, so it must be refused as out of
// range and not wrap round to a small number. Where several options clash, the row fixes which one
// is named: TrendWithPacket also passes --from and --post, yet the message names --packet. A
// passthru switch such as /f goes with --reprint but not with --trend. In a literal, "\x1b" must
// not be followed by a hex digit, which would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Rows, HistoryOptionsTable,
    ::testing::Values(
        HistoryRow{"Record", {"--history=hub.db", "hub.cfg"}, ""},
        HistoryRow{"RecordPeriod", {"--history", "hub.db", "--period", "2026-W51", "hub.cfg"}, ""},
        HistoryRow{"Replace", {"--history=hub.db", "--replace", "hub.cfg"}, ""},
        HistoryRow{"Repost",
                   {"--history=hub.db", "--repost", "--packet=in", "--from=2:250/100",
                    "--post=HUB.STATS", "hub.cfg"},
                   ""},
        HistoryRow{"Reprint", {"--history=hub.db", "--reprint=2026-W51", "--format=csv", "/f"}, ""},
        HistoryRow{"EmptyFile", {"--history="}, "the --history file name is empty"},
        HistoryRow{"PeriodAlone", {"--period=2026-W51"}, "--period needs --history=FILE"},
        HistoryRow{"ReplaceAlone", {"--replace"}, "--replace needs --history=FILE"},
        HistoryRow{"ReprintAlone", {"--reprint=2026-W51"}, "--reprint needs --history=FILE"},
        HistoryRow{
            "RepostWithoutPacket", {"--history=hub.db", "--repost"}, "--repost needs --packet"},
        HistoryRow{"PeriodEmpty",
                   {"--history=hub.db", "--period="},
                   "invalid period '': it is empty (1 to 32 printable characters)"},
        HistoryRow{"PeriodTooLong",
                   {"--history=hub.db", "--period=123456789012345678901234567890123"},
                   "invalid period '123456789012345678901234567890123': it is longer than 32 "
                   "characters (1 to 32 printable characters)"},
        HistoryRow{"PeriodWithControl",
                   {"--history=hub.db", "--period=W\x1b"},
                   "invalid period 'W\x1b': it holds a control character (byte 27) (1 to 32 "
                   "printable characters)"},
        HistoryRow{"ReprintWithPeriod",
                   {"--history=hub.db", "--reprint=a", "--period=b"},
                   "--reprint prints the report of a recorded period: it takes no --period"},
        HistoryRow{"ReprintWithCheck",
                   {"--history=hub.db", "--reprint=a", "--check"},
                   "--reprint prints the report of a recorded period: it takes no --check"},
        HistoryRow{"ReprintWithConfiguration",
                   {"--history=hub.db", "--reprint=a", "hub.cfg"},
                   "--reprint reads no configuration: 'hub.cfg' is not read"},
        HistoryRow{"Trend", {"--history=hub.db", "--trend=52", "--format=html", "--title=T"}, ""},
        HistoryRow{"TrendApart", {"--history", "hub.db", "--trend", "1"}, ""},
        HistoryRow{"TrendMost", {"--history=hub.db", "--trend=520", "--charset=cp866"}, ""},
        HistoryRow{"TrendAlone", {"--trend=3"}, "--trend needs --history=FILE"},
        HistoryRow{"TrendNone",
                   {"--history=hub.db", "--trend=0"},
                   "invalid --trend '0': a number of periods from 1 to 520"},
        HistoryRow{"TrendTooMany",
                   {"--history=hub.db", "--trend=521"},
                   "invalid --trend '521': a number of periods from 1 to 520"},
        HistoryRow{"TrendHuge",
                   {"--history=hub.db", "--trend=99999999999999999999999"},
                   "invalid --trend '99999999999999999999999': a number of periods from 1 to 520"},
        HistoryRow{"TrendSigned",
                   {"--history=hub.db", "--trend=+3"},
                   "invalid --trend '+3': a number of periods from 1 to 520"},
        HistoryRow{"TrendEmpty",
                   {"--history=hub.db", "--trend="},
                   "invalid --trend '': a number of periods from 1 to 520"},
        HistoryRow{"TrendWithReprint",
                   {"--history=hub.db", "--trend=3", "--reprint=a"},
                   "--trend reports the recorded periods: it takes no --reprint"},
        HistoryRow{"TrendWithPeriod",
                   {"--history=hub.db", "--trend=3", "--period=a"},
                   "--trend reports the recorded periods: it takes no --period"},
        HistoryRow{"TrendWithReplace",
                   {"--history=hub.db", "--trend=3", "--replace"},
                   "--trend reports the recorded periods: it takes no --replace"},
        HistoryRow{"TrendWithPacket",
                   {"--history=hub.db", "--trend=3", "--packet=in", "--from=2:250/100",
                    "--post=HUB.STATS"},
                   "--trend reports the recorded periods: it takes no --packet"},
        HistoryRow{"TrendWithCheck",
                   {"--history=hub.db", "--trend=3", "--check"},
                   "--trend reports the recorded periods: it takes no --check"},
        HistoryRow{"TrendWithBill",
                   {"--history=hub.db", "--trend=3", "--bill=10", "--bill-by=msgs"},
                   "--trend reports the recorded periods: it takes no --bill"},
        HistoryRow{"TrendWithPassthruSwitch",
                   {"--history=hub.db", "--trend=3", "/f"},
                   "--trend reports the recorded periods: it takes no /f"},
        HistoryRow{"TrendWithConfiguration",
                   {"--history=hub.db", "--trend=3", "hub.cfg"},
                   "--trend reads no configuration: 'hub.cfg' is not read"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarnwick
