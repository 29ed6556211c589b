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
    // have two decimals, rounded, and come first; percentages are truncated.
    EXPECT_NE(page.find("<tr><th scope=\"row\">9:901/7.1</th><td class=\"num cost\">13.33%</td>"
                        "<td class=\"num cost\">17.28%</td><td class=\"num\">100</td>"
                        "<td class=\"num\">7</td><td class=\"num\">20.00%</td>"
                        "<td class=\"num\">25.92%</td></tr>"),
              std::string::npos);
    EXPECT_NE(page.find("<li class=\"missing\">gone.sta <span class=\"tag\">not opened</span>"),
              std::string::npos);
    EXPECT_NE(page.find("<li class=\"missing\">a.sta <span class=\"tag\">not read whole: "
                        "stopped at byte 1\xE2\x80\x89"
                        "234</span>"),
              std::string::npos);
    EXPECT_NE(page.find("<li>b.sta</li>"), std::string::npos);
    const std::string zero = rendered(zero_totals());
    EXPECT_NE(zero.find("<td class=\"num\">--.--</td>"), std::string::npos);
}

TEST(HtmlReport, EscapesNamesForTheirPlaces) {
    ReportScript script = one_of_each();
    script.areas[0].name = "\" onmouseover=\"<b>&\xC9";
    script.stat_files[0] = StatFileOutcome::read("<i>.sta");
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

// Counts and amounts of four digits and more are grouped by three with a
// thin space, in the tables and in the charts' words; percentages are not.
TEST(HtmlReport, GroupsLargeFiguresWithThinSpaces) {
    ReportScript script = bill_by_bytes();
    script.total_bytes_in = 3894400;
    script.areas[0].bytes_in = 1000;
    script.bill->units = 12345678900;
    script.bill->payers[0].units = 12345678900 - 1600;
    const std::vector<LargeAreaFigures> large{{"BIG", 3894400, Percentage{100, 0}},
                                              {"SMALL", 999, std::nullopt}};
    const LargestAreasFigures largest{large, 0, 0, std::nullopt};
    const std::string page = rendered(script, &largest);
    const std::string thin = "\xE2\x80\x89";
    EXPECT_NE(page.find("<td class=\"num\">3" + thin + "894" + thin + "400</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td class=\"num\">1" + thin + "000</td>"), std::string::npos);
    EXPECT_NE(page.find(">123" + thin + "456" + thin + "773.00</td>"), std::string::npos);
    EXPECT_NE(page.find(">123" + thin + "456" + thin + "789.00</td></tr></tfoot>"),
              std::string::npos);
    EXPECT_NE(page.find("BIG: 3" + thin + "894" + thin + "400 bytes, 100.00%."), std::string::npos);
    EXPECT_NE(page.find(">999 bytes</text>"), std::string::npos);
    EXPECT_EQ(page.find("3894400"), std::string::npos);
}

// With a bill, the chart of who pays shows the bill: its payers, largest
// amount first, with their shares and amounts; the excluded nodes not at all.
TEST(HtmlReport, ChartsTheBillInPlaceOfNodeTotals) {
    ReportScript script = bill_by_bytes();
    script.node_totals.push_back(node_total("2:250/200", 100, 1, 50.0, 50.0));
    const std::string page = rendered(script);
    const auto chart = page.find("<svg role=\"img\" aria-labelledby=\"node-chart-title");
    ASSERT_NE(chart, std::string::npos);
    EXPECT_NE(page.find("<h3>Who pays: the bill</h3>"), std::string::npos);
    EXPECT_NE(page.find("<g><text class=\"label\" x=\"8.00\" y=\"15.00\">9:901/3</text>"
                        "<text class=\"value end\" x=\"352.00\" y=\"15.00\">104.00</text>",
                        chart),
              std::string::npos);
    EXPECT_LT(page.find(">9:901/3</text>", chart), page.find(">9:901/7.1</text>", chart));
    EXPECT_NE(page.find(">86.66%</text>", chart), std::string::npos);
    EXPECT_NE(page.find(">16.00</text>", chart), std::string::npos);
    EXPECT_EQ(page.find(">2:250/200</text>", chart), std::string::npos);
    EXPECT_EQ(page.find("Each node's share of the hub's cost"), std::string::npos);
}

// A name too wide for its line in the area chart is cut with an ellipsis,
// the whole of it in the group's tooltip; a name that fits stands whole.
TEST(HtmlReport, CutsAreaLabelsTooWideForTheChart) {
    const std::string wide(30, 'W');
    const std::vector<LargeAreaFigures> large{{wide, 400, Percentage{66, 66}},
                                              {"TECH.TALK", 200, Percentage{33, 33}}};
    const LargestAreasFigures largest{large, 0, 0, std::nullopt};
    const std::string page = rendered(several_of_each(), &largest);
    const auto title = page.find("<g><title>" + wide + "</title><text class=\"label\"");
    ASSERT_NE(title, std::string::npos);
    const auto label_end = page.find("\xE2\x80\xA6</text>", title);  // an ellipsis
    ASSERT_NE(label_end, std::string::npos);
    const auto label_begin = page.rfind('>', label_end) + 1;
    const std::string shown = page.substr(label_begin, label_end - label_begin);
    EXPECT_GT(shown.size(), 10u);
    EXPECT_LT(shown.size(), wide.size());
    EXPECT_EQ(shown, std::string(shown.size(), 'W'));
    EXPECT_NE(page.find("<g><text class=\"label\" x=\"8.00\" y=\"57.00\">TECH.TALK</text>"),
              std::string::npos);
}

// The area chart has a heading, and marks a pass-through area's bar, with a
// legend for the mark, and says so in its description.
TEST(HtmlReport, MarksPassThroughAreasInTheAreaChart) {
    const std::vector<LargeAreaFigures> large{{"TECH.TALK", 400, Percentage{66, 66}},
                                              {"SWAP.SHOP", 200, Percentage{33, 33}, true}};
    const LargestAreasFigures largest{large, 0, 0, std::nullopt};
    const std::string page = rendered(several_of_each(), &largest);
    EXPECT_NE(page.find("<h3>For what: the areas by inbound bytes</h3>"), std::string::npos);
    EXPECT_NE(page.find("SWAP.SHOP (pass-through): 200 bytes"), std::string::npos);
    EXPECT_NE(page.find(">pass-through area</text>"), std::string::npos);
    EXPECT_EQ(count(page, "<rect class=\"bytes passthru\""), 2u);  // the legend's and the bar
    const std::vector<LargeAreaFigures> plain{{"TECH.TALK", 400, Percentage{66, 66}}};
    const LargestAreasFigures none{plain, 0, 0, std::nullopt};
    EXPECT_EQ(count(rendered(several_of_each(), &none), "class=\"bytes passthru\""), 0u);
}

// --title heads the page: its <title> and its <h1>, escaped for HTML.
TEST(HtmlReport, PutsTheTitleInTheTitleAndHeading) {
    const std::string page = testing::capture([](std::FILE* out) {
        HtmlReport html(out);
        html.set_title("<b>Hub</b> & \"week\" \xC3\x84");
        html.start();
        feed(empty_report(), html);
    });
    EXPECT_NE(page.find("<title>&lt;b&gt;Hub&lt;/b&gt; &amp; \"week\" \xC3\x84: Tarnwick v"),
              std::string::npos);
    EXPECT_NE(
        page.find("<h1>EchoMail Flow Report<span class=\"report-title\">&lt;b&gt;Hub&lt;/b&gt;"
                  " &amp; \"week\" \xC3\x84</span></h1>"),
        std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
