// The CSV report writes the figures it is handed as one table, byte for
// byte: a header row, the total row, each area's row followed by its node
// rows, the NODE TOTALS rows; empty fields where a figure does not apply or a
// share of a zero total has no value; names quoted by RFC 4180 where needed.
#include "render/csv_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "capture.hpp"
#include "report_scripts.hpp"

namespace tarnwick {
namespace {

using namespace render_test;

std::string rendered(const ReportScript& script) {
    return testing::capture([&](std::FILE* out) {
        CsvReport csv(out);
        feed(script, csv);
    });
}

// The header row, then `rows`.
std::string table(const std::string& rows) {
    return "record,area,passthru,node,bytes_in,msgs_in,bytes_out,msgs_out,bytes_percent,"
           "msgs_percent,bytes_cost_percent,msgs_cost_percent,amount\n" +
           rows;
}

struct CsvCase {
    ReportScript script;
    std::string table;
};

void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.script.what; }

class CsvReportOf : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReportOf, IsTheTableRowByRow) {
    EXPECT_EQ(rendered(GetParam().script), GetParam().table);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, CsvReportOf,
    ::testing::Values(
        CsvCase{empty_report(), table("total,,,,0,0,,,,,,,\n")},
        CsvCase{one_of_each(), table("total,,,,600,30,,,,,,,\n"
                                     "area,TECH.TALK,0,,400,20,500,27,66.66,66.66,,,\n"
                                     "node,TECH.TALK,,9:901/3,,,400,20,80.00,74.07,53.33,49.38,\n"
                                     "node_total,,,9:901/3,,,400,20,,,53.33,49.38,\n")},
        CsvCase{several_of_each(),
                table("total,,,,600,30,,,,,,,\n"
                      "area,SWAP.SHOP,1,,200,10,200,10,33.33,33.33,,,\n"
                      "node,SWAP.SHOP,,9:901/3,,,200,10,100.00,100.00,33.33,33.33,\n"
                      "area,TECH.TALK,0,,400,20,500,27,66.66,66.66,,,\n"
                      "node,TECH.TALK,,9:901/3,,,400,20,80.00,74.07,53.33,49.38,\n"
                      "node,TECH.TALK,,9:901/7.1,,,100,7,20.00,25.92,13.33,17.28,\n"
                      "area,QUIET.AREA,0,,100,3,0,0,16.66,10.00,,,\n"
                      "node_total,,,9:901/3,,,600,30,,,86.67,82.72,\n"
                      "node_total,,,9:901/7.1,,,100,7,,,13.33,17.28,\n")},
        CsvCase{area_without_node_table(), table("total,,,,1200,6,,,,,,,\n"
                                                 "area,TINY.MSGS,0,,1200,6,0,6,100.00,100.00,,,\n"
                                                 "node_total,,,3:3/4,,,0,6,,,0.00,0.00,\n")},
        CsvCase{zero_totals(), table("total,,,,0,3,,,,,,,\n"
                                     "area,SMALL.BYTES,0,,0,3,0,3,,100.00,,,\n"
                                     "area,NO.TAKERS,0,,500,5,0,0,,166.66,,,\n"
                                     "node_total,,,4:4/5,,,0,3,,,0.00,0.00,\n")},
        // Quoted for the comma and the quotes; the other ASCII bytes stand as
        // they are, the high bytes are Latin-1 in UTF-8.
        CsvCase{
            names_to_escape(),
            table(
                "total,,,,400,2,,,,,,,\n"
                "area,\"CAF\xC3\x89,\"\"DE\"\"\t\\\x7F\xC3\xBF\",1,,400,2,400,2,100.00,100.00,,,\n"
                "node,\"CAF\xC3\x89,\"\"DE\"\"\t\\\x7F\xC3\xBF\",,2:250/1,,,400,2,100.00,100.00,"
                "100.00,100.00,\n"
                "node_total,,,2:250/1,,,400,2,,,100.00,100.00,\n")},
        CsvCase{
            wide_and_rounded(),
            table("total,,,,10000000000,10000000000,,,,,,,\n"
                  "area,BIG,0,,10000000000,10000000000,10000000000,10000000000,100.00,"
                  "100.00,,,\n"
                  "node,BIG,,65535:65535/65535.65535,,,10000000000,10000000000,1500.05,9.09,"
                  "1234.50,0.00,\n"
                  "node_total,,,65535:65535/65535.65535,,,10000000000,10000000000,,,9.99,0.01,\n"
                  "node_total,,,1:2/3,,,0,0,,,100.00,5.00,\n")},
        // A payer's percent stands in the column of the weight that split the bill.
        CsvCase{bill_by_bytes(),
                table("total,,,,600,30,,,,,,,\n"
                      "area,SWAP.SHOP,1,,200,10,200,10,33.33,33.33,,,\n"
                      "node,SWAP.SHOP,,9:901/3,,,200,10,100.00,100.00,33.33,33.33,\n"
                      "area,TECH.TALK,0,,400,20,500,27,66.66,66.66,,,\n"
                      "node,TECH.TALK,,9:901/3,,,400,20,80.00,74.07,53.33,49.38,\n"
                      "node,TECH.TALK,,9:901/7.1,,,100,7,20.00,25.92,13.33,17.28,\n"
                      "area,QUIET.AREA,0,,100,3,0,0,16.66,10.00,,,\n"
                      "node_total,,,9:901/3,,,600,30,,,86.67,82.72,\n"
                      "node_total,,,9:901/7.1,,,100,7,,,13.33,17.28,\n"
                      "bill,,,9:901/3,,,,,86.66,,,,104.00\n"
                      "bill,,,9:901/7.1,,,,,13.33,,,,16.00\n"
                      "bill_excluded,,,2:250/200,,,,,,,,,\n"
                      "bill_total,,,,,,,,,,,,120.00\n")},
        CsvCase{bill_without_payers(), table("total,,,,0,3,,,,,,,\n"
                                             "area,SMALL.BYTES,0,,0,3,0,3,,100.00,,,\n"
                                             "area,NO.TAKERS,0,,500,5,0,0,,166.66,,,\n"
                                             "node_total,,,4:4/5,,,0,3,,,0.00,0.00,\n"
                                             "bill_total,,,,,,,,,,,,85\n")}));

// The title row follows the header, its text in the first field that takes
// text, quoted as RFC 4180 says and kept from running as a formula.
TEST(CsvTitle, IsTheRowAfterTheHeader) {
    struct Case {
        const char* title;
        const char* row;
    };
    const Case cases[] = {
        {"2:5020/1042 week 50", "title,2:5020/1042 week 50,,,,,,,,,,,\n"},
        {"week 50, \"2026\"", "title,\"week 50, \"\"2026\"\"\",,,,,,,,,,,\n"},
        {"=SUM(A1)", "title,'=SUM(A1),,,,,,,,,,,\n"},
        {"K\xC3\xB6nig \xFF", "title,K\xC3\xB6nig \xC3\xBF,,,,,,,,,,,\n"},
    };
    for (const Case& c : cases) {
        const std::string csv = testing::capture([&](std::FILE* out) {
            CsvReport report(out);
            report.set_title(c.title);
            feed(empty_report(), report);
        });
        EXPECT_EQ(csv, table(std::string(c.row) + "total,,,,0,0,,,,,,,\n")) << c.title;
    }
}

}  // namespace
}  // namespace tarnwick
