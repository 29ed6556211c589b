// The whole report body: the model's figures through the text report.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "capture.hpp"
#include "report/render/text_report.hpp"
#include "report/report_model.hpp"
#include "stat_writer.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::capture;

std::string report_text(const TrafficTables& tables, const Settings& settings,
                        const InboundTotals& totals) {
    return capture([&](std::FILE* out) {
        TextReport text(out, /*mark_passthru=*/false);
        compute_report(tables, settings, totals, text);
    });
}

const std::string node_totals_of_1_1_1 =
    "\nNODE TOTALS:\n\n"
    "   Node             %Bytes % Msgs\n"
    "   ---------------- ------ ------\n"
    "   1:1/1            00.00% 00.00%\n";

struct NoteCase {
    std::uint64_t total_bytes_in;
    std::uint64_t total_msgs_in;
    std::uint64_t area_bytes_out;
    std::uint64_t area_msgs_out;
    std::string area_lines;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << "totals " << c.total_bytes_in << "/" << c.total_msgs_in << ", out " << c.area_bytes_out
         << "/" << c.area_msgs_out;
}

class NoOutboundNote : public ::testing::TestWithParam<NoteCase> {};

// Any zero divisor of the node table replaces it with the note, charges no
// node, and a zero total shows "--.--" for the area's share of it.
TEST_P(NoOutboundNote, ReplacesTheNodeTableWhenAnyDivisorIsZero) {
    const NoteCase& c = GetParam();
    TrafficTables tables;
    AreaEntry& area = tables.find_or_add_area("AREA");
    area.msgs_in = 7;
    area.bytes_in = 5;
    area.msgs_out = c.area_msgs_out;
    area.bytes_out = c.area_bytes_out;
    AreaNode& node = tables.find_or_add_area_node(area, address("1:1/1"));
    node.msgs_out = c.area_msgs_out;
    node.bytes_out = c.area_bytes_out;

    const std::string report = report_text(tables, {}, {c.total_bytes_in, c.total_msgs_in});

    EXPECT_EQ(report, "\nArea AREA\n" + c.area_lines + "\n" +
                          "   (No outbound traffic for specified nodes.)\n" + node_totals_of_1_1_1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoOutboundNote,
    ::testing::Values(NoteCase{0, 0, 5, 7,
                               "  BYTES IN :      500 (--.--% of total bytes in)\n"
                               "  BYTES OUT:      500\n"
                               "   MSGS IN :        7 (--.--% of total msgs in)\n"
                               "   MSGS OUT:        7\n"},
                      NoteCase{0, 14, 5, 7,
                               "  BYTES IN :      500 (--.--% of total bytes in)\n"
                               "  BYTES OUT:      500\n"
                               "   MSGS IN :        7 (50.00% of total msgs in)\n"
                               "   MSGS OUT:        7\n"},
                      NoteCase{10, 0, 5, 7,
                               "  BYTES IN :      500 (50.00% of total bytes in)\n"
                               "  BYTES OUT:      500\n"
                               "   MSGS IN :        7 (--.--% of total msgs in)\n"
                               "   MSGS OUT:        7\n"},
                      NoteCase{10, 14, 0, 7,
                               "  BYTES IN :      500 (50.00% of total bytes in)\n"
                               "  BYTES OUT:        0\n"
                               "   MSGS IN :        7 (50.00% of total msgs in)\n"
                               "   MSGS OUT:        7\n"},
                      NoteCase{10, 14, 5, 0,
                               "  BYTES IN :      500 (50.00% of total bytes in)\n"
                               "  BYTES OUT:      500\n"
                               "   MSGS IN :        7 (50.00% of total msgs in)\n"
                               "   MSGS OUT:        0\n"}));

TEST(ReportText, PrintsNamesAsTheyAreNeverAsFormats) {
    TrafficTables tables;
    tables.find_or_add_area("100%_FUN%s%n\xE4");
    tables.find_or_add_area_node(tables.find_or_add_area("%d%%"), address("1:1/1"));

    const std::string report = report_text(tables, {}, {0, 0});

    EXPECT_NE(report.find("\nArea %d%%\n"), std::string::npos);
    EXPECT_NE(report.find("\nArea 100%_FUN%s%n\xE4\n"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
