// The JSON report writes the figures it is handed as one document, byte for
// byte in its one layout: lists streamed item by item with the commas
// between them, shares of a zero total as null, names as escaped strings.
#include "render/json_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "capture.hpp"
#include "report_scripts.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

using namespace render_test;

// Runs one script through a fresh JsonReport and returns what it wrote. The report lives only
// inside the lambda, so no state passes from one rendering to the next. No title is set here,
// which is why the expected documents go straight from the version to "stat_files"; the title test
// needs its own capture.
std::string rendered(const ReportScript& script) {
    return testing::capture([&](std::FILE* out) {
        JsonReport json(out);
        feed(script, json);
    });
}

// The JSON's opening line and its version, then `rest`.
std::string document(const std::string& rest) {
    // The version is taken from program_version and not spelled out, so a new version number does
    // not change the expected documents. The chain starts with a std::string so that the pieces
    // after it can be appended with +.
    return std::string("{\n  \"version\": \"") + program_version + "\",\n" + rest;
}

// Pairs a script with the whole text it must produce. Inside this struct the member named document
// hides the function of that name; the case list below is outside the struct, so there
// document(...) still calls the function.
struct JsonCase {
    ReportScript script;
    std::string document;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JsonCase. With it a failing case is shown by its script's short description; without it the
// parameter would be dumped as raw bytes.
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.script.what; }

class JsonReportOf : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonReportOf, IsTheDocumentInItsLayout) {
    // The comparison is of the text, not of parsed JSON: a change in key order, indentation, line
    // breaks or the decimals of a number fails the case even where a JSON reader would see the
    // same data.
    EXPECT_EQ(rendered(GetParam().script), GetParam().document);
}

// Area and node shares are cut to two decimals, cost shares are rounded: 7 of 27 messages is
// 25.925...% and stands as 25.92, while a node's cost shares of 33.33 and 53.33 total 86.67, since
// the unrounded thirds add up to 86.666.... A share of a zero total is null, but 5 messages
// against a total of 3 is still a number, 166.66. "stopped_at" appears just for files not read
// whole, and "problem" only where there is a text for it: gone.sta has the first without the
// second. An area without a node table and one that sent nothing both give "nodes": [].
INSTANTIATE_TEST_SUITE_P(
    Reports, JsonReportOf,
    ::testing::Values(
        JsonCase{empty_report(), document("  \"stat_files\": [],\n"
                                          "  \"total_bytes_in\": 0,\n"
                                          "  \"total_msgs_in\": 0,\n"
                                          "  \"areas\": [],\n"
                                          "  \"node_totals\": []\n"
                                          "}\n")},
        JsonCase{
            one_of_each(),
            document("  \"stat_files\": [\n"
                     "    {\"name\": \"week/mon.sta\", \"opened\": true, \"read_whole\": true}\n"
                     "  ],\n"
                     "  \"total_bytes_in\": 600,\n"
                     "  \"total_msgs_in\": 30,\n"
                     "  \"areas\": [\n"
                     "    {\n"
                     "      \"name\": \"TECH.TALK\", \"passthru\": false,\n"
                     "      \"bytes_in\": 400, \"bytes_out\": 500, \"msgs_in\": 20, "
                     "\"msgs_out\": 27,\n"
                     "      \"bytes_in_percent\": 66.66, \"msgs_in_percent\": 66.66,\n"
                     "      \"nodes\": [\n"
                     "        {\"address\": \"9:901/3\", \"bytes_out\": 400, \"msgs_out\": "
                     "20, \"bytes_percent\": 80.00, \"msgs_percent\": 74.07, "
                     "\"bytes_cost_percent\": 53.33, \"msgs_cost_percent\": 49.38}\n"
                     "      ]\n"
                     "    }\n"
                     "  ],\n"
                     "  \"node_totals\": [\n"
                     "    {\"address\": \"9:901/3\", \"bytes_out\": 400, \"msgs_out\": 20, "
                     "\"bytes_cost_percent\": 53.33, "
                     "\"msgs_cost_percent\": 49.38}\n"
                     "  ]\n"
                     "}\n")},
        JsonCase{several_of_each(),
                 document("  \"stat_files\": [\n"
                          "    {\"name\": \"b.sta\", \"opened\": true, \"read_whole\": true},\n"
                          "    {\"name\": \"gone.sta\", \"opened\": false, \"read_whole\": "
                          "false, \"stopped_at\": 0},\n"
                          "    {\"name\": \"a.sta\", \"opened\": true, \"read_whole\": false, "
                          "\"stopped_at\": 1234, \"problem\": \"node record 2 of 5 is short: 8 "
                          "of 16 bytes\"}\n"
                          "  ],\n"
                          "  \"total_bytes_in\": 600,\n"
                          "  \"total_msgs_in\": 30,\n"
                          "  \"areas\": [\n"
                          "    {\n"
                          "      \"name\": \"SWAP.SHOP\", \"passthru\": true,\n"
                          "      \"bytes_in\": 200, \"bytes_out\": 200, \"msgs_in\": 10, "
                          "\"msgs_out\": 10,\n"
                          "      \"bytes_in_percent\": 33.33, \"msgs_in_percent\": 33.33,\n"
                          "      \"nodes\": [\n"
                          "        {\"address\": \"9:901/3\", \"bytes_out\": 200, \"msgs_out\": "
                          "10, \"bytes_percent\": 100.00, \"msgs_percent\": 100.00, "
                          "\"bytes_cost_percent\": 33.33, \"msgs_cost_percent\": 33.33}\n"
                          "      ]\n"
                          "    },\n"
                          "    {\n"
                          "      \"name\": \"TECH.TALK\", \"passthru\": false,\n"
                          "      \"bytes_in\": 400, \"bytes_out\": 500, \"msgs_in\": 20, "
                          "\"msgs_out\": 27,\n"
                          "      \"bytes_in_percent\": 66.66, \"msgs_in_percent\": 66.66,\n"
                          "      \"nodes\": [\n"
                          "        {\"address\": \"9:901/3\", \"bytes_out\": 400, \"msgs_out\": "
                          "20, \"bytes_percent\": 80.00, \"msgs_percent\": 74.07, "
                          "\"bytes_cost_percent\": 53.33, \"msgs_cost_percent\": 49.38},\n"
                          "        {\"address\": \"9:901/7.1\", \"bytes_out\": 100, "
                          "\"msgs_out\": 7, \"bytes_percent\": 20.00, \"msgs_percent\": 25.92, "
                          "\"bytes_cost_percent\": 13.33, \"msgs_cost_percent\": 17.28}\n"
                          "      ]\n"
                          "    },\n"
                          "    {\n"
                          "      \"name\": \"QUIET.AREA\", \"passthru\": false,\n"
                          "      \"bytes_in\": 100, \"bytes_out\": 0, \"msgs_in\": 3, "
                          "\"msgs_out\": 0,\n"
                          "      \"bytes_in_percent\": 16.66, \"msgs_in_percent\": 10.00,\n"
                          "      \"nodes\": []\n"
                          "    }\n"
                          "  ],\n"
                          "  \"node_totals\": [\n"
                          "    {\"address\": \"9:901/3\", \"bytes_out\": 600, \"msgs_out\": 30, "
                          "\"bytes_cost_percent\": 86.67, "
                          "\"msgs_cost_percent\": 82.72},\n"
                          "    {\"address\": \"9:901/7.1\", \"bytes_out\": 100, \"msgs_out\": 7, "
                          "\"bytes_cost_percent\": 13.33, "
                          "\"msgs_cost_percent\": 17.28}\n"
                          "  ]\n"
                          "}\n")},
        JsonCase{area_without_node_table(),
                 document("  \"stat_files\": [\n"
                          "    {\"name\": \"hub.dat\", \"opened\": true, \"read_whole\": true}\n"
                          "  ],\n"
                          "  \"total_bytes_in\": 1200,\n"
                          "  \"total_msgs_in\": 6,\n"
                          "  \"areas\": [\n"
                          "    {\n"
                          "      \"name\": \"TINY.MSGS\", \"passthru\": false,\n"
                          "      \"bytes_in\": 1200, \"bytes_out\": 0, \"msgs_in\": 6, "
                          "\"msgs_out\": 6,\n"
                          "      \"bytes_in_percent\": 100.00, \"msgs_in_percent\": 100.00,\n"
                          "      \"nodes\": []\n"
                          "    }\n"
                          "  ],\n"
                          "  \"node_totals\": [\n"
                          "    {\"address\": \"3:3/4\", \"bytes_out\": 0, \"msgs_out\": 6, "
                          "\"bytes_cost_percent\": 0.00, "
                          "\"msgs_cost_percent\": 0.00}\n"
                          "  ]\n"
                          "}\n")},
        JsonCase{zero_totals(),
                 document("  \"stat_files\": [\n"
                          "    {\"name\": \"hub.dat\", \"opened\": true, \"read_whole\": true}\n"
                          "  ],\n"
                          "  \"total_bytes_in\": 0,\n"
                          "  \"total_msgs_in\": 3,\n"
                          "  \"areas\": [\n"
                          "    {\n"
                          "      \"name\": \"SMALL.BYTES\", \"passthru\": false,\n"
                          "      \"bytes_in\": 0, \"bytes_out\": 0, \"msgs_in\": 3, "
                          "\"msgs_out\": 3,\n"
                          "      \"bytes_in_percent\": null, \"msgs_in_percent\": 100.00,\n"
                          "      \"nodes\": []\n"
                          "    },\n"
                          "    {\n"
                          "      \"name\": \"NO.TAKERS\", \"passthru\": false,\n"
                          "      \"bytes_in\": 500, \"bytes_out\": 0, \"msgs_in\": 5, "
                          "\"msgs_out\": 0,\n"
                          "      \"bytes_in_percent\": null, \"msgs_in_percent\": 166.66,\n"
                          "      \"nodes\": []\n"
                          "    }\n"
                          "  ],\n"
                          "  \"node_totals\": [\n"
                          "    {\"address\": \"4:4/5\", \"bytes_out\": 0, \"msgs_out\": 3, "
                          "\"bytes_cost_percent\": 0.00, "
                          "\"msgs_cost_percent\": 0.00}\n"
                          "  ]\n"
                          "}\n")},
        JsonCase{names_to_escape(),
                 document("  \"stat_files\": [\n"
                          "    {\"name\": \"C:\\\\STATS\\\\\\\"1\\\".sta\", \"opened\": false, "
                          "\"read_whole\": false, \"stopped_at\": 0}\n"
                          "  ],\n"
                          "  \"total_bytes_in\": 400,\n"
                          "  \"total_msgs_in\": 2,\n"
                          "  \"areas\": [\n"
                          "    {\n"
                          "      \"name\": \"CAF\\u00C9,\\\"DE\\\"\\t\\\\\\u007F\\u00FF\", "
                          "\"passthru\": true,\n"
                          "      \"bytes_in\": 400, \"bytes_out\": 400, \"msgs_in\": 2, "
                          "\"msgs_out\": 2,\n"
                          "      \"bytes_in_percent\": 100.00, \"msgs_in_percent\": 100.00,\n"
                          "      \"nodes\": [\n"
                          "        {\"address\": \"2:250/1\", \"bytes_out\": 400, \"msgs_out\": "
                          "2, \"bytes_percent\": 100.00, \"msgs_percent\": 100.00, "
                          "\"bytes_cost_percent\": 100.00, \"msgs_cost_percent\": 100.00}\n"
                          "      ]\n"
                          "    }\n"
                          "  ],\n"
                          "  \"node_totals\": [\n"
                          "    {\"address\": \"2:250/1\", \"bytes_out\": 400, \"msgs_out\": 2, "
                          "\"bytes_cost_percent\": 100.00, "
                          "\"msgs_cost_percent\": 100.00}\n"
                          "  ]\n"
                          "}\n")},
        JsonCase{
            wide_and_rounded(),
            document("  \"stat_files\": [\n"
                     "    {\"name\": \"hub.dat\", \"opened\": true, \"read_whole\": true}\n"
                     "  ],\n"
                     "  \"total_bytes_in\": 10000000000,\n"
                     "  \"total_msgs_in\": 10000000000,\n"
                     "  \"areas\": [\n"
                     "    {\n"
                     "      \"name\": \"BIG\", \"passthru\": false,\n"
                     "      \"bytes_in\": 10000000000, \"bytes_out\": 10000000000, "
                     "\"msgs_in\": 10000000000, \"msgs_out\": 10000000000,\n"
                     "      \"bytes_in_percent\": 100.00, \"msgs_in_percent\": 100.00,\n"
                     "      \"nodes\": [\n"
                     "        {\"address\": \"65535:65535/65535.65535\", \"bytes_out\": "
                     "10000000000, \"msgs_out\": 10000000000, \"bytes_percent\": 1500.05, "
                     "\"msgs_percent\": 9.09, \"bytes_cost_percent\": 1234.50, "
                     "\"msgs_cost_percent\": 0.00}\n"
                     "      ]\n"
                     "    }\n"
                     "  ],\n"
                     "  \"node_totals\": [\n"
                     "    {\"address\": \"65535:65535/65535.65535\", \"bytes_out\": 10000000000, "
                     "\"msgs_out\": 10000000000, \"bytes_cost_percent\": 9.99, "
                     "\"msgs_cost_percent\": 0.01},\n"
                     "    {\"address\": \"1:2/3\", \"bytes_out\": 0, \"msgs_out\": 0, "
                     "\"bytes_cost_percent\": 100.00, "
                     "\"msgs_cost_percent\": 5.00}\n"
                     "  ]\n"
                     "}\n")}));

// What follows the last NODE TOTALS row.
std::string after_node_totals(const std::string& document) {
    // The search runs backwards because area node rows carry the same key, and the last occurrence
    // is the one in the final NODE TOTALS row. The bill writes its shares under "percent", so a
    // bill after the list does not draw the search past that row. If the list were empty, the
    // match would be in an area's node row instead.
    const auto last_total = document.rfind("\"msgs_cost_percent\"");
    // The value after the key is a plain number, so the next brace closes the row: after "17.28}"
    // the result starts with the line break before "  ],". A document without the key gives npos
    // from both searches, and npos + 1 wraps to 0, so the whole document comes back; callers
    // therefore need a script with at least one node total.
    return document.substr(document.find('}', last_total) + 1);
}

// The bill closes the node totals' list and ends the document; amounts are
// strings with the bill's decimals, which a JSON reader keeps as written,
// and integer units beside them.
TEST(JsonBill, FollowsNodeTotalsWithAmountsInBothForms) {
    // The minor units are the amount without its decimal point: 12000 with 2 decimals is "120.00".
    // The payers' units add up to the bill, 10400 + 1600 = 12000, but their percents are cut, not
    // rounded, and add up to 99.99. An amount cannot be worked back from the percent shown: 86.66%
    // of 120.00 is 103.992, not 104.00. Excluded nodes are listed as bare address strings and are
    // not repeated among the payers.
    EXPECT_EQ(
        after_node_totals(rendered(bill_by_bytes())),
        "\n  ],\n"
        "  \"bill\": {\n"
        "    \"amount\": \"120.00\", \"amount_minor\": 12000, \"decimals\": 2, \"by\": \"bytes\",\n"
        "    \"excluded\": [\"2:250/200\"],\n"
        "    \"payers\": [\n"
        "      {\"address\": \"9:901/3\", \"percent\": 86.66, \"amount\": \"104.00\", "
        "\"amount_minor\": 10400},\n"
        "      {\"address\": \"9:901/7.1\", \"percent\": 13.33, \"amount\": \"16.00\", "
        "\"amount_minor\": 1600}\n"
        "    ]\n"
        "  }\n"
        "}\n");
}

// A bill that nobody pays is still written in full: the amount stays at 85 and both lists are
// present but empty, so a reader can count on the keys. With 0 decimals the amount string has no
// point and equals its minor units. This is also the case that shows "msgs" as the weight.
TEST(JsonBill, WithoutPayersHasEmptyLists) {
    // The script still has a node total, for 4:4/5, and that row is what after_node_totals needs
    // to find its place.
    EXPECT_EQ(after_node_totals(rendered(bill_without_payers())),
              "\n  ],\n"
              "  \"bill\": {\n"
              "    \"amount\": \"85\", \"amount_minor\": 85, \"decimals\": 0, \"by\": \"msgs\",\n"
              "    \"excluded\": [],\n"
              "    \"payers\": []\n"
              "  }\n"
              "}\n");
}

// Covers the comma between an empty list and the bill. The same script without a bill ends its
// list with "[]" and a line break, as in the first case of the table above; with one, the list
// must be followed by "," although no row was ever written.
TEST(JsonBill, AfterAnEmptyNodeTotalsList) {
    ReportScript script = empty_report();
    // One unit with 0 decimals, so the amount is "1"; the two empty braces leave the bill with no
    // excluded nodes and no payers.
    script.bill = ScriptBill{1, 0, BillWeight::bytes, {}, {}};
    // The whole document is compared here because after_node_totals has no row to look for in an
    // empty report.
    EXPECT_EQ(rendered(script),
              document("  \"stat_files\": [],\n"
                       "  \"total_bytes_in\": 0,\n"
                       "  \"total_msgs_in\": 0,\n"
                       "  \"areas\": [],\n"
                       "  \"node_totals\": [],\n"
                       "  \"bill\": {\n"
                       "    \"amount\": \"1\", \"amount_minor\": 1, \"decimals\": 0, "
                       "\"by\": \"bytes\",\n"
                       "    \"excluded\": [],\n"
                       "    \"payers\": []\n"
                       "  }\n"
                       "}\n"));
}

// The title follows the version, escaped as a JSON string: its bytes read as
// UTF-8, quotes and backslashes escaped, every other character a \u escape.
TEST(JsonTitle, FollowsTheVersionEscaped) {
    // The capture is written out instead of calling rendered, which gives no chance to set a title
    // between making the report and feeding it.
    const std::string json = testing::capture([](std::FILE* out) {
        JsonReport report(out);
        report.set_title("Hub \"\xC3\x84\" \\ <b> \xFF");
        feed(empty_report(), report);
    });
    // Only the text before "stat_files" is compared; the rest of an empty report is checked in the
    // table above. The expected text ends with the comma, line break and indentation that lead up
    // to that key, so the title is pinned between the version and the file list. Were the key
    // absent, find would give npos, substr would return the whole output and the comparison would
    // fail.
    EXPECT_EQ(json.substr(0, json.find("\"stat_files\"")),
              std::string("{\n  \"version\": \"") + program_version +
                  "\",\n  \"title\": \"Hub \\\"\\u00C4\\\" \\\\ <b> \\u00FF\",\n  ");
}

}  // namespace
}  // namespace tarnwick
