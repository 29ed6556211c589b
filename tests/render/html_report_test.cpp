// The HTML report is one page written as the figures stream: names escaped
// for each place they go, figures with the text report's digits, and the
// charts, which need the whole report, at its end.
#include "render/html_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture.hpp"
#include "report_scripts.hpp"

namespace tarnwick {
namespace {

using namespace render_test;

std::string rendered(const ReportScript& script, const LargestAreasFigures* largest = nullptr,
                     std::size_t capacity = LineBuffer::default_capacity) {
    return testing::capture([&](std::FILE* out) {
        HtmlReport html(out, Charset::latin1, capacity);
        feed(script, html, largest);
    });
}

std::size_t count(const std::string& page, const std::string& piece) {
    std::size_t found = 0;
    for (auto at = page.find(piece); at != std::string::npos; at = page.find(piece, at + 1)) {
        ++found;
    }
    return found;
}

class HtmlPageOf : public ::testing::TestWithParam<ReportScript> {};

TEST_P(HtmlPageOf, IsOneWholeDocument) {
    const std::string page = rendered(GetParam());
    EXPECT_TRUE(page.starts_with("<!doctype html>\n<html lang=\"en\">\n<head>\n"));
    EXPECT_TRUE(page.ends_with("</main>\n</body>\n</html>\n"));
    EXPECT_EQ(count(page, "<table"), count(page, "</table>"));
    EXPECT_EQ(count(page, "<section"), count(page, "</section>"));
    EXPECT_EQ(count(page, "<div"), count(page, "</div>"));
    EXPECT_EQ(count(page, "<script"), 0u);
}

// The line buffer's size decides only where the writes fall.
TEST_P(HtmlPageOf, IsTheSameForAnyBufferSize) {
    const std::string page = rendered(GetParam());
    for (const std::size_t capacity : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        EXPECT_EQ(rendered(GetParam(), nullptr, capacity), page) << "capacity " << capacity;
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, HtmlPageOf,
                         ::testing::Values(empty_report(), one_of_each(), several_of_each(),
                                           area_without_node_table(), zero_totals(),
                                           names_to_escape(), bill_by_bytes(),
                                           bill_without_payers()));

TEST(HtmlReport, WritesFiguresWithTheTextReportsDigits) {
    const std::string page = rendered(several_of_each());
    // A share of a zero total is the text report's "--.--"; cost shares
    // have two decimals, rounded; percentages are truncated.
    EXPECT_NE(page.find("<tr><th scope=\"row\">9:901/7.1</th><td class=\"num\">100</td>"
                        "<td class=\"num\">7</td><td class=\"num\">20.00%</td>"
                        "<td class=\"num\">25.92%</td><td class=\"num\">13.33%</td>"
                        "<td class=\"num\">17.28%</td></tr>"),
              std::string::npos);
    EXPECT_NE(page.find("<li class=\"missing\">gone.sta <span class=\"tag\">not opened</span>"),
              std::string::npos);
    EXPECT_NE(page.find("<li class=\"missing\">a.sta <span class=\"tag\">not read whole: "
                        "stopped at byte 1234</span>"),
              std::string::npos);
    EXPECT_NE(page.find("<li>b.sta</li>"), std::string::npos);
    const std::string zero = rendered(zero_totals());
    EXPECT_NE(zero.find("<td class=\"num\">--.--</td>"), std::string::npos);
}

TEST(HtmlReport, EscapesNamesForTheirPlaces) {
    ReportScript script = one_of_each();
    script.areas[0].name = "\" onmouseover=\"<b>&\xC9";
    script.stat_files[0].name = "<i>.sta";
    const std::vector<LargeAreaFigures> large{{script.areas[0].name, 400, Percentage{66, 66}}};
    const LargestAreasFigures largest{large, 0, 0, std::nullopt};
    const std::string page = rendered(script, &largest);
    EXPECT_NE(page.find("data-area=\"&quot; onmouseover=&quot;&lt;b&gt;&amp;\xC3\x89\""),
              std::string::npos);
    EXPECT_NE(page.find("<span class=\"name\">\" onmouseover=\"&lt;b&gt;&amp;\xC3\x89</span>"),
              std::string::npos);
    // In the area chart's label and its description.
    EXPECT_EQ(count(page, "\" onmouseover=\"&lt;b&gt;&amp;\xC3\x89</text>"), 1u);
    EXPECT_EQ(count(page, " \" onmouseover=\"&lt;b&gt;&amp;\xC3\x89: 400 bytes, 66.66%."), 1u);
    EXPECT_NE(page.find("<li>&lt;i&gt;.sta</li>"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("<i>"), std::string::npos);
}

// The charts stand last in the page, after the tables whose figures they need.
TEST(HtmlReport, DrawsTheChartsAtTheEnd) {
    const std::vector<LargeAreaFigures> large{{"TECH.TALK", 400, Percentage{66, 66}},
                                              {"SWAP.SHOP", 200, Percentage{33, 33}}};
    const LargestAreasFigures largest{large, 1, 100, Percentage{16, 66}};
    const std::string page = rendered(several_of_each(), &largest);
    const auto node_totals = page.find("<table class=\"node-totals\">");
    const auto node_chart = page.find("<svg role=\"img\" aria-labelledby=\"node-chart-title");
    const auto area_chart = page.find("<svg role=\"img\" aria-labelledby=\"area-chart-title");
    ASSERT_NE(node_totals, std::string::npos);
    ASSERT_NE(node_chart, std::string::npos);
    ASSERT_NE(area_chart, std::string::npos);
    EXPECT_LT(node_totals, node_chart);
    EXPECT_LT(node_chart, area_chart);
    // Largest first: 9:901/3 has 86.67% of the bytes, 9:901/7.1 13.33%.
    EXPECT_LT(page.find(">9:901/3</text>", node_chart), page.find(">9:901/7.1</text>", node_chart));
    EXPECT_NE(page.find(">TECH.TALK</text>", area_chart), std::string::npos);
    EXPECT_NE(page.find(">The other 1 area</text>", area_chart), std::string::npos);
    EXPECT_NE(page.find(">16.66%</text>", area_chart), std::string::npos);
}

TEST(HtmlReport, SaysSoWhenThereIsNothingToChart) {
    const LargestAreasFigures largest{{}, 0, 0, std::nullopt};
    const std::string page = rendered(empty_report(), &largest);
    EXPECT_NE(page.find("No area to report."), std::string::npos);
    EXPECT_NE(page.find("No node to chart."), std::string::npos);
    EXPECT_NE(page.find("No area to chart."), std::string::npos);
    EXPECT_EQ(page.find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
