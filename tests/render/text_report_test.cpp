// The text report formats the figures it is handed, byte for byte as the
// printf family prints them.
#include "render/text_report.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "capture.hpp"
#include "stat_writer.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::capture;

// Checks the text report byte for byte by handing a TextReport made-up figures directly, so the
// model takes no part. Layout tests go through rendered, which writes into a captured stream and
// returns the text; section builds on it for the begin and end calls of one area. The renderer
// lives inside the callback and is gone before capture returns, so a test may leave out
// report_ends and still compare its text. Tests of when bytes reach the disk use WatchedFile
// instead, because text read back at the end cannot tell early output from late.
std::string rendered(bool mark_passthru, const std::function<void(TextReport&)>& feed) {
    return capture([&](std::FILE* out) {
        TextReport text(out, mark_passthru);
        feed(text);
    });
}

TEST(TextReport, StartsWithTheTitle) {
    EXPECT_EQ(rendered(false, [](TextReport& text) { text.start(); }),
              std::string("\n * Tarnwick v") + program_version + " EchoMail Flow Report *\n");
}

TEST(TextReport, TitleGivenStandsOnTheLineAfterTheTitleLine) {
    EXPECT_EQ(rendered(false,
                       [](TextReport& text) {
                           // The title has to be set before start, since start is the call that
                           // writes the title lines out.
                           text.set_title("2:5020/1042, week 50 of 2026");
                           text.start();
                       }),
              std::string("\n * Tarnwick v") + program_version +
                  " EchoMail Flow Report *\n * 2:5020/1042, week 50 of 2026 *\n");
}

// A report written to a file on disk, which a second handle reads as any
// other process would: it sees what reached the file, not what still waits
// in this process's buffers.
class WatchedFile {
  public:
    // Opened in binary mode so that a newline stays one byte on platforms that translate line ends
    // in text mode. The random number in the name keeps test processes running at the same time
    // off each other's file. A failed open leaves a null stream, which each test asserts on before
    // use.
    WatchedFile()
        : path_(::testing::TempDir() + "tarnwick_text_report_" +
                std::to_string(std::random_device{}()) + ".txt"),
          out_(std::fopen(path_.c_str(), "wb")) {}
    // Closes before removing, since some platforms refuse to delete a file that is still open. A
    // stream that failed to open is skipped because fclose must not be given null.
    ~WatchedFile() {
        if (out_ != nullptr) std::fclose(out_);
        std::remove(path_.c_str());
    }
    // A copy would close the same stream and remove the same file a second time.
    WatchedFile(const WatchedFile&) = delete;
    WatchedFile& operator=(const WatchedFile&) = delete;

    std::FILE* out() const { return out_; }
    // Opens the path anew on each call and leaves the writing stream untouched; flushing here
    // would hide exactly what the tests look for. A failed open returns a marker text, so it
    // cannot pass for an empty report.
    std::string reached() const {
        std::string text;
        std::FILE* in = std::fopen(path_.c_str(), "rb");
        if (in == nullptr) return "(unreadable)";
        // The character is kept as an int until EOF is ruled out; narrowed to char first, a byte
        // 0xFF could be mistaken for the end of the file.
        for (int c; (c = std::fgetc(in)) != EOF;) text += static_cast<char>(c);
        std::fclose(in);
        return text;
    }

  private:
    // Declared ahead of out_ because members are initialised in declaration order and the fopen
    // for out_ reads this path.
    std::string path_;
    std::FILE* out_;
};

const std::string title =
    std::string("\n * Tarnwick v") + program_version + " EchoMail Flow Report *\n";

// On a terminal the title comes before the progress lines; redirected, it is
// there while a statistics file keeps the run waiting.
TEST(TextReport, TitleReachesTheFileAtOnce) {
    WatchedFile file;
    ASSERT_NE(file.out(), nullptr);
    // Declared after the file, so the renderer is destroyed first, while its stream is still open.
    TextReport text(file.out(), false);
    text.start();
    EXPECT_EQ(file.reached(), title);
}

// The run checks the stream for write errors while the renderer is still
// alive: by then the report must be in the stream, not in the renderer.
TEST(TextReport, WholeReportIsInTheStreamOnceItEnds) {
    WatchedFile file;
    ASSERT_NE(file.out(), nullptr);
    TextReport text(file.out(), false);
    text.start();
    text.node_totals_begin();
    // Only the two cost shares are given; the outbound figures that follow them in the struct are
    // left out, as the text report's NODE TOTALS has no column for them.
    text.node_total({address("1:2/3"), 50.0, 25.0});
    text.report_ends();
    // This empties the stdio buffer only. Text still held inside the renderer would not be moved
    // by it and would be missing from the comparison below.
    std::fflush(file.out());  // as the run's check of the stream does
    EXPECT_EQ(file.reached(), title +
                                  "\nNODE TOTALS:\n\n   Node             %Bytes % Msgs\n"
                                  "   ---------------- ------ ------\n"
                                  "   1:2/3            50.00% 25.00%\n");
}

// ---------------------------------------------------------------------------
// Node rows
// ---------------------------------------------------------------------------

struct RowCase {
    const char* address;
    Wide bytes_out;
    std::uint64_t msgs_out;
    // Whole percent and hundredths as two integers: {74, 7} prints as 74.07%, not 74.7%, so the
    // second number needs its leading zero.
    Percentage bytes_part;
    Percentage msgs_part;
    // Unlike the parts above, the cost shares are doubles that the renderer rounds itself: 160.0 /
    // 3.0 prints as 53.33%.
    double bytes_cost;
    double msgs_cost;
    const char* line;
};

// GoogleTest finds this by argument lookup and names a failing case by its expected line; without
// it the struct would be dumped as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.line; }

class TextNodeRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(TextNodeRow, IsOneLineOfFixedColumns) {
    const RowCase& c = GetParam();
    // Filled by position, and neighbours share a type: swapping the two parts or the two costs
    // would still compile and show only as exchanged columns.
    const NodeRowFigures row{address(c.address), c.bytes_out,  c.msgs_out, c.bytes_part,
                             c.msgs_part,        c.bytes_cost, c.msgs_cost};

    EXPECT_EQ(rendered(false, [&](TextReport& text) { text.node_row(row); }), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextNodeRow,
    ::testing::Values(
        RowCase{"9:901/3",
                400,
                20,
                {80, 0},
                {74, 7},
                160.0 / 3.0,
                4000.0 / 81.0,
                "   9:901/3              400     20  80.00%  74.07%  53.33%  49.38%\n"},
        // Parts truncated by the model; cost shares rounded here.
        RowCase{"9:901/7.1",
                100,
                7,
                {20, 0},
                {25, 92},
                40.0 / 3.0,
                1400.0 / 81.0,
                "   9:901/7.1            100      7  20.00%  25.92%  13.33%  17.28%\n"},
        RowCase{"1:2/3",
                100,
                1,
                {100, 0},
                {100, 0},
                100.0,
                100.0,
                "   1:2/3                100      1 100.00% 100.00% 100.00% 100.00%\n"},
        // A double exactly on a half hundredth prints to the even neighbour.
        RowCase{"1:2/3",
                0,
                3,
                {0, 0},
                {75, 0},
                0.0,
                15.625,
                "   1:2/3                  0      3   0.00%  75.00%   0.00%  15.62%\n"},
        // An address longer than 15 characters and figures wider than their
        // columns widen the row; nothing is cut.
        RowCase{"65535:65535/65535.65535",
                10000000000,
                10000000000,
                {1500, 5},
                {9, 9},
                1234.5,
                0.001,
                "   65535:65535/65535.65535 10000000000 10000000000 1500.05%   9.09% 1234.50%   "
                "0.00%\n"}));

// ---------------------------------------------------------------------------
// Area sections
// ---------------------------------------------------------------------------

AreaFigures area_figures(bool passthru, bool node_table, std::optional<Percentage> bytes_share,
                         std::optional<Percentage> msgs_share) {
    AreaFigures area;
    area.name = "TECH.TALK";
    area.passthru = passthru;
    // The counts are fixed and the shares come from the caller, unrelated to them: 20 messages can
    // go with 5.00%. The renderer prints the shares it is handed and does not derive them.
    area.bytes_in = 400;
    area.bytes_out = 500;
    area.msgs_in = 20;
    area.msgs_out = 27;
    area.bytes_in_share = bytes_share;
    area.msgs_in_share = msgs_share;
    area.has_node_table = node_table;
    return area;
}

// No node_row comes between the two calls, so an area with a node table yields its heading and no
// rows.
std::string section(const AreaFigures& area, bool mark_passthru) {
    return rendered(mark_passthru, [&](TextReport& text) {
        text.area_begins(area);
        text.area_ends(area);
    });
}

// Shares of inbound totals are padded with a zero, so {5, 0} gives 05.00% here, while a node row
// pads with spaces. The closing blank line belongs to this block and precedes both the table
// heading and the note.
const char* const area_lines =
    "  BYTES IN :      400 (66.66% of total bytes in)\n"
    "  BYTES OUT:      500\n"
    "   MSGS IN :       20 (05.00% of total msgs in)\n"
    "   MSGS OUT:       27\n"
    "\n";

const char* const node_table_heading =
    "   Node            Byte Out MsgOut % Bytes %  Msgs % TBCst % TMCst\n"
    "   --------------- -------- ------ ------- ------- ------- -------\n";

TEST(TextArea, WithANodeTableEndsWithItsHeading) {
    EXPECT_EQ(section(area_figures(false, true, Percentage{66, 66}, Percentage{5, 0}), false),
              std::string("\nArea TECH.TALK\n") + area_lines + node_table_heading);
}

TEST(TextArea, WithoutANodeTableEndsWithTheNote) {
    EXPECT_EQ(section(area_figures(false, false, Percentage{66, 66}, Percentage{5, 0}), false),
              std::string("\nArea TECH.TALK\n") + area_lines +
                  "   (No outbound traffic for specified nodes.)\n");
}

// An empty optional means that the share has no value, which differs from a share of zero. The
// dashes are as wide as a two-digit share, so the rest of the line keeps its place.
TEST(TextArea, ShowsASharesWithoutValueAsDashes) {
    EXPECT_EQ(section(area_figures(false, false, std::nullopt, std::nullopt), false),
              "\nArea TECH.TALK\n"
              "  BYTES IN :      400 (--.--% of total bytes in)\n"
              "  BYTES OUT:      500\n"
              "   MSGS IN :       20 (--.--% of total msgs in)\n"
              "   MSGS OUT:       27\n"
              "\n"
              "   (No outbound traffic for specified nodes.)\n");
}

struct MarkerCase {
    bool passthru;
    bool mark_passthru;
    const char* heading;
};

class PassThroughMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(PassThroughMarker, FollowsTheNameOnlyWithTheSwitch) {
    const MarkerCase& c = GetParam();
    const std::string text = section(
        area_figures(c.passthru, true, Percentage{1, 0}, Percentage{1, 0}), c.mark_passthru);
    // The section opens with a newline at index 0, so the search starts at 1 to find the end of
    // the heading. For the unmarked heading that is index 15, and the 16 characters taken include
    // both newlines.
    EXPECT_EQ(text.substr(0, text.find('\n', 1) + 1), c.heading);
}

// All four combinations are listed; the arrow needs both a passthru area and the switch.
INSTANTIATE_TEST_SUITE_P(Cases, PassThroughMarker,
                         ::testing::Values(MarkerCase{true, true, "\nArea TECH.TALK->\n"},
                                           MarkerCase{true, false, "\nArea TECH.TALK\n"},
                                           MarkerCase{false, true, "\nArea TECH.TALK\n"},
                                           MarkerCase{false, false, "\nArea TECH.TALK\n"}));

// ---------------------------------------------------------------------------
// NODE TOTALS
// ---------------------------------------------------------------------------

TEST(TextNodeTotals, PadSharesBelowTenWithZeros) {
    const std::string totals = rendered(false, [](TextReport& text) {
        text.node_totals_begin();
        text.node_total({address("9:901/3"), 260.0 / 3.0, 6700.0 / 81.0});
        text.node_total({address("9:901/7.1"), 5.0, 0.0});
        // The double nearest 9.995 lies just below it and prints as 09.99, while the one nearest
        // 0.005 in the next row lies just above and prints as 00.01.
        text.node_total({address("1:2/3"), 100.0, 9.995});
        // At 23 characters the address overruns its 15 and is still followed by two spaces, so the
        // shares move right and nothing is cut.
        text.node_total({address("65535:65535/65535.65535"), 0.004, 0.005});
        // Adds no text after the last row, as the expected string shows.
        text.report_ends();
    });

    EXPECT_EQ(totals,
              "\nNODE TOTALS:\n\n"
              "   Node             %Bytes % Msgs\n"
              "   ---------------- ------ ------\n"
              "   9:901/3          86.67% 82.72%\n"
              "   9:901/7.1        05.00% 00.00%\n"
              "   1:2/3            100.00% 09.99%\n"
              "   65535:65535/65535.65535  00.00% 00.01%\n");
}

TEST(TextNodeTotals, WithoutNodesAreTheHeadingAlone) {
    EXPECT_EQ(rendered(false, [](TextReport& text) { text.node_totals_begin(); }),
              "\nNODE TOTALS:\n\n"
              "   Node             %Bytes % Msgs\n"
              "   ---------------- ------ ------\n");
}

// ---------------------------------------------------------------------------
// BILL
// ---------------------------------------------------------------------------

// The Amount column widens to the total, the widest amount, so the columns
// stay aligned; an address longer than its column still pushes its line out.
TEST(TextBill, IsATableWithItsTotalAndHowItWasSplit) {
    const std::vector<NodeAddress> excluded = {address("2:250/200"), address("2:250/100.1")};
    // Amounts are in the smallest unit: with two decimals 10400 prints as 104.00 and 5 as 0.05.
    // The percentages need not add up to 100, because the renderer takes them as given.
    const std::vector<BillPayerFigures> payers = {
        {address("9:901/3"), {86, 66}, 10400},
        {address("65535:65535/65535.65535"), {13, 33}, 1600},
        {address("1:2/3"), {100, 0}, 12345678901234},
        {address("1:2/4"), {0, 0}, 5}};
    const std::string bill = rendered(false, [&](TextReport& text) {
        // The total is the sum of the four amounts. Printed as 123456789132.39 it has 15
        // characters, which sets the width of the Amount heading, its rules and the rows.
        text.bill({12345678913239, 2, BillWeight::bytes, excluded, payers});
        text.report_ends();
    });

    EXPECT_EQ(bill,
              "\nBILL:\n\n"
              "   Node              % Bill          Amount\n"
              "   ---------------- ------- ---------------\n"
              "   9:901/3           86.66%          104.00\n"
              "   65535:65535/65535.65535   13.33%           16.00\n"
              "   1:2/3            100.00% 123456789012.34\n"
              "   1:2/4              0.00%            0.05\n"
              "   ---------------- ------- ---------------\n"
              "   TOTAL                    123456789132.39\n"
              "\n   Split by %Bytes; excluded: 2:250/200 2:250/100.1\n");
}

// An everyday bill keeps the column at 10 characters.
TEST(TextBill, KeepsTenCharactersForShortAmounts) {
    const std::vector<BillPayerFigures> payers = {{address("2:250/101"), {100, 0}, 12000}};
    const std::string bill = rendered(false, [&](TextReport& text) {
        text.bill({12000, 2, BillWeight::bytes, {}, payers});
        text.report_ends();
    });

    // The total 120.00 has only 6 characters, so the minimum width of 10 applies. An empty
    // exclusion list is written as "none".
    EXPECT_EQ(bill,
              "\nBILL:\n\n"
              "   Node              % Bill     Amount\n"
              "   ---------------- ------- ----------\n"
              "   2:250/101        100.00%     120.00\n"
              "   ---------------- ------- ----------\n"
              "   TOTAL                        120.00\n"
              "\n   Split by %Bytes; excluded: none\n");
}

// The 85 units appear nowhere in the output: with no payers there is no TOTAL line, yet the line
// on the split still follows.
TEST(TextBill, WithoutPayersSaysSoInPlaceOfTheTable) {
    const std::string bill = rendered(false, [](TextReport& text) {
        text.bill({85, 0, BillWeight::msgs, {}, {}});
        text.report_ends();
    });

    EXPECT_EQ(bill,
              "\nBILL:\n\n"
              "   (No node to bill.)\n"
              "\n   Split by % Msgs; excluded: none\n");
}

}  // namespace
}  // namespace tarnwick
