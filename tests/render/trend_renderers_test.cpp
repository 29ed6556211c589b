// A trend written in each format: the text's columns as wide as their widest
// figure, labels padded by their characters; names and labels escaped for
// every place they go, so that none becomes markup or a formula; a figure
// that went down written with its sign, one that went up with a "+" only
// where a reader does not parse it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/trend_csv.hpp"
#include "render/trend_html.hpp"
#include "render/trend_json.hpp"
#include "render/trend_text.hpp"

namespace tarnwick {
namespace {

// Each test builds a trend with trend_with, has one writer put it into a string, and looks for
// exact pieces of the result. The data are the same for every format: the bytes in swing between
// 500 and 100000000000 from period to period while the other figures stand still, so one change is
// large and the rest are 0. The first text test compares whole rows, split by lines_of; the others
// search for fragments.
constexpr NodeAddress widest{65535, 65535, 65535, 65535};

TrendFigures trend_with(std::vector<std::string> labels, std::vector<std::string> names) {
    std::vector<PastPeriod> periods;
    std::uint64_t hundreds = 5;
    for (const std::string& label : labels) {
        PastPeriod period;
        period.label = label;
        // The four numbers are bytes in, messages in, bytes out and messages out, with bytes in
        // hundreds: 2 is written as 200.
        for (const std::string& name : names) period.areas.push_back({name, hundreds, 1, 2, 3});
        period.nodes.push_back({widest, 12.5, 0.25});
        periods.push_back(std::move(period));
        // Alternates by period: W1 gets 500 bytes, W2 100000000000, and a third period 500 again,
        // which gives a falling figure.
        hundreds = hundreds == 5 ? 1'000'000'000 : 5;
    }
    // As many periods are asked for as there are labels; a test of a shortfall raises `asked`
    // afterwards.
    return trend_of(periods, labels.size());
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

TEST(TextTrend, WidensAColumnToItsWidestFigureInEveryTable) {
    std::string text;
    write_text_trend(text, trend_with({"W1", "W2"}, {"A", "B"}), {});
    const std::vector<std::string> lines = lines_of(text);
    // 1,000,000,000 hundreds are 100000000000 bytes: 12 digits, and the
    // change 12 characters with its sign.
    const std::vector<std::string> expected_rows = {
        "   Period     Bytes in       Change Bytes out Change Msgs in Change Msgs out Change",
        "   ------ ------------ ------------ --------- ------ ------- ------ -------- ------",
        "   W1              500            -       200      -       1      -        3      -",
        "   W2     100000000000 +99999999500       200      0       1      0        3      0",
    };
    std::size_t tables = 0;
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        if (lines[i].starts_with("Area ")) {
            ++tables;
            // Two lines below the area's heading come the column heads, the rule and the two
            // periods, compared as one block of four.
            EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(i) + 2,
                                               lines.begin() + static_cast<long>(i) + 6),
                      expected_rows);
        }
    }
    // Without this count the test would pass if no heading matched and no row was compared.
    EXPECT_EQ(tables, 2u);
}

TEST(TextTrend, PadsALabelByItsCharacters) {
    std::string text;
    // The umlaut is one character in two bytes, so the label is 7 wide, not 8. W2 is therefore
    // followed by 5 spaces of padding and 1 between the columns.
    write_text_trend(text, trend_with({"Woche \xc3\xbc", "W2"}, {"A"}), {});
    EXPECT_NE(text.find("\n   Woche \xc3\xbc          500 "), std::string::npos) << text;
    EXPECT_NE(text.find("\n   W2      100000000000 "), std::string::npos) << text;
}

TEST(TextTrend, SaysWhenFewerPeriodsAreRecordedThanAsked) {
    TrendFigures trend = trend_with({"W1"}, {});
    trend.asked = 4;
    std::string text;
    write_text_trend(text, trend, "Hub");
    EXPECT_TRUE(text.starts_with("\n * Tarnwick v")) << text;
    EXPECT_NE(text.find(" EchoMail Flow Trend *\n * Hub *\n"), std::string::npos);
    EXPECT_NE(text.find("\n   (The history holds 1 period; 4 were asked for.)\n"),
              std::string::npos);
}

// One string for each danger: a tag, a quote that closes an attribute, a spreadsheet formula, and
// the comma and quotes that CSV itself uses.
const std::vector<std::string> hostile = {"<script>alert(1)</script>", "\" onmouseover=\"x",
                                          "=SUM(A1)", "a,\"b\""};

TEST(HtmlTrend, NoNameOrLabelBecomesMarkup) {
    std::string page;
    write_html_trend(page, trend_with({"<b>W1</b>", "W2"}, hostile), Charset::latin1, "<i>hub</i>");
    // These three searches cover the whole page, so they also fail if the page's own markup starts
    // to use one of these tags.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("<i>"), std::string::npos);
    EXPECT_NE(page.find("data-area=\"&quot; onmouseover=&quot;x\""), std::string::npos);
    EXPECT_NE(page.find("<span class=\"name\">&lt;script&gt;alert(1)&lt;/script&gt;</span>"),
              std::string::npos);
    EXPECT_NE(page.find("<th scope=\"row\">&lt;b&gt;W1&lt;/b&gt;</th>"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</main>\n</body>\n</html>\n"));
}

TEST(CsvTrend, QuotesNamesAndLabelsAndKeepsFormulasOut) {
    std::string table;
    write_csv_trend(table, trend_with({"=W1", "W2"}, hostile), Charset::latin1, {});
    // A leading apostrophe makes a spreadsheet take the cell as text. The first period has nothing
    // to compare with, so its change fields stay empty rather than 0.
    EXPECT_NE(table.find("\narea,'=W1,'=SUM(A1),,500,1,200,3,,,,,,,,,,\n"), std::string::npos)
        << table;
    EXPECT_NE(table.find("\narea,W2,\"a,\"\"b\"\"\",,100000000000,1,200,3,,,,99999999500,0,0,0"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("\nnode,W2,,65535:65535/65535.65535,,,,,12.50,0.25,,,,,,0.00,0.00,\n"),
              std::string::npos)
        << table;
}

TEST(JsonTrend, WritesChangesAsNumbersAReaderParses) {
    // Three periods give a rise and then a fall of the same size, 99999999500 bytes.
    TrendFigures trend = trend_with({"W1", "W2", "W3"}, {"A"});
    std::string document;
    write_json_trend(document, trend, Charset::latin1, {});
    EXPECT_NE(document.find("\"change\": {\"bytes_in\": 99999999500, \"bytes_out\": 0"),
              std::string::npos);
    EXPECT_NE(document.find("\"change\": {\"bytes_in\": -99999999500, \"bytes_out\": 0"),
              std::string::npos);
    // JSON numbers may not begin with a plus. The search covers the whole document, so no label or
    // name here may contain one.
    EXPECT_EQ(document.find('+'), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
