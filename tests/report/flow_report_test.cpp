// The whole report body: the model's figures through the text report.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "capture.hpp"
#include "render/text_report.hpp"
#include "report/report_model.hpp"
#include "stat_writer.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::capture;

// Runs compute_report on hand-built traffic tables and compares the text it produces through a
// real TextReport, so model and renderer are checked together. report_text joins the two over a
// captured stream. The result starts at the first area, without a title, because nothing on this
// path calls start. Each test fills its tables completely before the call.
std::string report_text(const TrafficTables& tables, const Settings& settings) {
    return capture([&](std::FILE* out) {
        TextReport text(out, /*mark_passthru=*/false);
        compute_report(tables, settings, {}, text);
    });
}

// The node is listed although nothing was charged to it, and its shares come out as zeros, not as
// dashes.
const std::string node_totals_of_1_1_1 =
    "\nNODE TOTALS:\n\n"
    "   Node             %Bytes % Msgs\n"
    "   ---------------- ------ ------\n"
    "   1:1/1            00.00% 00.00%\n";

struct NoteCase {
    // Byte counts in the tables are in hundreds: a 5 here is printed as 500. Message counts are
    // printed unchanged.
    std::uint64_t bytes_in;
    std::uint64_t msgs_in;
    std::uint64_t bytes_out;
    std::uint64_t msgs_out;
    // Covers the four figure lines only; the test adds the area heading, the blank line, the note
    // and the totals around them.
    std::string area_lines;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << "in " << c.bytes_in << "/" << c.msgs_in << ", out " << c.bytes_out << "/" << c.msgs_out;
}

class NoOutboundNote : public ::testing::TestWithParam<NoteCase> {};

// The only area of a report: any zero divisor of its node table replaces it
// with the note, charges no node, and a zero total shows "--.--" for the
// area's share of it.
TEST_P(NoOutboundNote, ReplacesTheNodeTableWhenAnyDivisorIsZero) {
    const NoteCase& c = GetParam();
    TrafficTables tables;
    TrafficTables::AreaCursor area_cursor = tables.find_or_add_area("AREA");
    // A reference into the tables, so the assignments below change the area that the report will
    // read.
    AreaEntry& area = area_cursor.entry();
    area.msgs_in = c.msgs_in;
    area.bytes_in = c.bytes_in;
    // Takes messages before bytes, the reverse of the order in NoteCase; both are integers, so a
    // swap would compile.
    area_cursor.add(address("1:1/1"), c.msgs_out, c.bytes_out);

    const std::string report = report_text(tables, {});

    EXPECT_EQ(report, "\nArea AREA\n" + c.area_lines + "\n" +
                          "   (No outbound traffic for specified nodes.)\n" + node_totals_of_1_1_1);
}

// In the first case nothing went out, and the area's own inbound figures stay out of the totals:
// both shares are dashes despite 500 bytes in. One nonzero outbound figure is enough to count
// them, as with {5, 7, 0, 7}, where both shares are 100.00%. Otherwise dashes appear only where
// the inbound figure itself is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoOutboundNote,
    ::testing::Values(NoteCase{5, 7, 0, 0,
                               "  BYTES IN :      500 (--.--% of total bytes in)\n"
                               "  BYTES OUT:        0\n"
                               "   MSGS IN :        7 (--.--% of total msgs in)\n"
                               "   MSGS OUT:        0\n"},
                      NoteCase{0, 7, 5, 7,
                               "  BYTES IN :        0 (--.--% of total bytes in)\n"
                               "  BYTES OUT:      500\n"
                               "   MSGS IN :        7 (100.00% of total msgs in)\n"
                               "   MSGS OUT:        7\n"},
                      NoteCase{5, 0, 5, 7,
                               "  BYTES IN :      500 (100.00% of total bytes in)\n"
                               "  BYTES OUT:      500\n"
                               "   MSGS IN :        0 (--.--% of total msgs in)\n"
                               "   MSGS OUT:        7\n"},
                      NoteCase{5, 7, 0, 7,
                               "  BYTES IN :      500 (100.00% of total bytes in)\n"
                               "  BYTES OUT:        0\n"
                               "   MSGS IN :        7 (100.00% of total msgs in)\n"
                               "   MSGS OUT:        7\n"},
                      NoteCase{5, 7, 5, 0,
                               "  BYTES IN :      500 (100.00% of total bytes in)\n"
                               "  BYTES OUT:      500\n"
                               "   MSGS IN :        7 (100.00% of total msgs in)\n"
                               "   MSGS OUT:        0\n"}));

TEST(ReportText, PrintsNamesAsTheyAreNeverAsFormats) {
    TrafficTables tables;
    // Used as a format, %s and %n would make printf use arguments that were not passed, and %% in
    // the next name would shrink to one sign. The last byte is outside ASCII and must come through
    // unchanged.
    tables.find_or_add_area("100%_FUN%s%n\xE4");
    tables.find_or_add_area("%d%%").find_or_add_node(address("1:1/1"));

    const std::string report = report_text(tables, {});

    // The newlines on both sides make the match cover the whole heading line, so a cut or extended
    // name fails. The order of the two areas is not checked.
    EXPECT_NE(report.find("\nArea %d%%\n"), std::string::npos);
    EXPECT_NE(report.find("\nArea 100%_FUN%s%n\xE4\n"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
