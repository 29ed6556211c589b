// The text report cut into the parts of a posting at every part size where
// a cut can move: each part ends at an area's end where the area fits, a
// cut area goes on under "Area NAME (continued)" and its column headings,
// the first part holds the title and NODE TOTALS, and nothing is lost.
#include "driver/posted_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../render/report_scripts.hpp"
#include "driver/post_options.hpp"

namespace tarnwick {
namespace {

using render_test::node_total;
using render_test::ReportScript;
using render_test::row;
using render_test::ScriptArea;

ScriptArea area(std::string name, std::size_t rows, bool passthru = false) {
    ScriptArea area{.name = std::move(name),
                    .passthru = passthru,
                    .bytes_in = 4000,
                    .bytes_out = 8000,
                    .msgs_in = 20,
                    .msgs_out = 40,
                    .bytes_in_share = Percentage{12, 50},
                    .msgs_in_share = Percentage{9, 1}};
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string address = "2:250/" + std::to_string(101 + i);
        area.rows.push_back(row(address.c_str(), 300, 2, {3, 75}, {5, 0}, 0.47, 0.45));
    }
    return area;
}

// Areas small and large, one without a node table and one pass-through,
// NODE TOTALS and a bill.
ReportScript week() {
    ReportScript script{"a week", {}, 32000, 220, {}, {}};
    script.areas = {area("FIDONEWS", 3), area("A.VERY.LONG.AREA.NAME.OF.30.BY", 25, true),
                    area("QUIET", 0),    area("TECH.TALK", 6),
                    area("BBS_ADS", 1),  area("SWAP.SHOP", 12)};
    for (const char* address : {"2:250/101", "2:250/102", "2:250/103.1", "2:251/7"}) {
        script.node_totals.push_back(node_total(address, 9000, 40, 24.99, 25.01));
    }
    render_test::ScriptBill bill{.units = 12000, .decimals = 2};
    bill.excluded = {testing::address("2:250/200")};
    for (const NodeTotalFigures& total : script.node_totals) {
        bill.payers.push_back({total.address, {25, 0}, 3000});
    }
    script.bill = bill;
    return script;
}

std::string printed(const ReportScript& script) {
    std::string out;
    TextReport text(out, true);
    render_test::feed(script, text);
    return out;
}

std::vector<std::string> posted(const ReportScript& script, std::size_t part_size) {
    std::string written;
    ReportParts parts(part_size);
    PostedReport report(std::make_unique<TextReport>(written, true), written, parts);
    render_test::feed(script, report);
    return std::move(parts).finish();
}

const std::string columns =
    "   Node            Byte Out MsgOut % Bytes %  Msgs % TBCst % TMCst\n"
    "   --------------- -------- ------ ------- ------- ------- -------\n";

// The parts with every continued heading taken out, joined.
std::string joined_without_continued_headings(const std::vector<std::string>& parts) {
    std::string text;
    for (std::string part : parts) {
        const std::size_t marked = part.find(" (continued)");
        if (marked != std::string::npos && marked < part.find('\n', 1)) {
            // The heading, an empty line and two lines of column headings.
            std::size_t end = 0;
            for (int line = 0; line < 5; ++line) end = part.find('\n', end) + 1;
            part.erase(0, end);
        }
        text += part;
    }
    return text;
}

// Each area's section of the printed report, its empty line first.
std::vector<std::string> area_sections(std::string_view report) {
    std::vector<std::string> sections;
    std::size_t start = report.find("\nArea ");
    const std::size_t totals = report.find("\nNODE TOTALS:");
    while (start < totals) {
        const std::size_t next = std::min(report.find("\nArea ", start + 1), totals);
        sections.emplace_back(report.substr(start, next - start));
        start = next;
    }
    return sections;
}

TEST(PostedReport, CutsAtAreasAndGoesOnUnderContinuedHeadingsAtEverySize) {
    const ReportScript script = week();
    const std::string report = printed(script);
    const std::size_t first_area = report.find("\nArea ");
    const std::size_t totals = report.find("\nNODE TOTALS:");
    const std::string title = report.substr(0, first_area);
    // Posted in parts, the lead (title, NODE TOTALS, bill) comes first.
    const std::string lead_first =
        title + report.substr(totals) + report.substr(first_area, totals - first_area);
    for (std::size_t size = smallest_part_size; size <= report.size(); ++size) {
        SCOPED_TRACE(size);
        const std::vector<std::string> parts = posted(script, size);
        if (report.size() <= size) {
            EXPECT_EQ(parts, std::vector<std::string>{report});
            continue;
        }
        ASSERT_GT(parts.size(), 1u);
        EXPECT_TRUE(parts[0].starts_with(title + "\nNODE TOTALS:\n"));
        EXPECT_EQ(joined_without_continued_headings(parts), lead_first);
        bool areas = false;
        for (const std::string& part : parts) {
            EXPECT_LE(part.size(), size);
            EXPECT_FALSE(part.ends_with(columns)) << part;
            areas = areas || part.starts_with("\nArea ");
            // Once the areas begin, every part opens with an area's heading.
            if (areas) {
                EXPECT_TRUE(part.starts_with("\nArea ")) << part;
            }
            const std::size_t marked = part.find(" (continued)\n\n");
            if (marked != std::string::npos && part.starts_with("\nArea ")) {
                EXPECT_EQ(part.substr(marked + 14, columns.size()), columns);
            }
        }
        for (const std::string& section : area_sections(report)) {
            if (section.size() > size) continue;
            EXPECT_TRUE(std::ranges::any_of(parts, [&](const std::string& part) {
                return part.find(section) != std::string::npos;
            })) << section;
        }
    }
}

TEST(PostedReport, ContinuedHeadingsNameTheSectionAndRepeatItsColumns) {
    const std::string area_heading = "\nArea SWAP.SHOP->\n  BYTES IN : 1\n\n" + columns;
    EXPECT_EQ(continued_heading(area_heading, 2), "\nArea SWAP.SHOP-> (continued)\n\n" + columns);
    EXPECT_EQ(continued_heading("\nNODE TOTALS:\n\n   Node\n   ----\n", 2),
              "\nNODE TOTALS (continued):\n\n   Node\n   ----\n");
    EXPECT_EQ(continued_heading("\nBILL:\n\n", 0), "\nBILL (continued):\n\n");
}

// The least part size is just what an area's heading block, at its widest,
// and one row take.
TEST(PostedReport, TheSmallestPartSizeHoldsTheWidestHeadingsAndARow) {
    ReportScript script{"widest headings", {}, 99999999, 99999999, {}, {}};
    ScriptArea widest = area(std::string(30, 'W'), 1, true);
    widest.bytes_in = widest.bytes_out = 99999900;
    widest.msgs_in = widest.msgs_out = 99999999;
    script.areas = {widest};
    const std::string report = printed(script);
    const std::size_t start = report.find("\nArea ");
    EXPECT_EQ(report.find("\nNODE TOTALS:") - start, smallest_part_size);
}

}  // namespace
}  // namespace tarnwick
