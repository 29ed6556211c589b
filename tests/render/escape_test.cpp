#include "render/escape.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

struct EscapeRow {
    std::string bytes;
    std::string json;
    std::string csv;
};

void PrintTo(const EscapeRow& row, std::ostream* os) { *os << row.json; }

class Escape : public ::testing::TestWithParam<EscapeRow> {};

TEST_P(Escape, GivesJsonStringAndCsvField) {
    EXPECT_EQ(json_string(GetParam().bytes, Charset::latin1), GetParam().json);
    EXPECT_EQ(csv_field(GetParam().bytes, Charset::latin1), GetParam().csv);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Escape,
    ::testing::Values(
        EscapeRow{"TECH.TALK", "\"TECH.TALK\"", "TECH.TALK"}, EscapeRow{"", "\"\"", ""},
        EscapeRow{"A B~", "\"A B~\"", "A B~"},
        EscapeRow{"say \"hi\"", "\"say \\\"hi\\\"\"", "\"say \"\"hi\"\"\""},
        EscapeRow{"C:\\BBS", "\"C:\\\\BBS\"", "C:\\BBS"}, EscapeRow{"a,b", "\"a,b\"", "\"a,b\""},
        EscapeRow{"line\nbreak\r", "\"line\\nbreak\\r\"", "\"line\nbreak\r\""},
        EscapeRow{"tab\there", "\"tab\\there\"", "tab\there"},
        EscapeRow{std::string("nul\0x", 5), "\"nul\\u0000x\"", std::string("nul\0x", 5)},
        EscapeRow{"\x01\x1f\x7f", "\"\\u0001\\u001F\\u007F\"", "\x01\x1f\x7f"},
        // High bytes become the code points of the same value: Latin-1 read as
        // Unicode, escaped in JSON and in UTF-8 in CSV.
        EscapeRow{"\x80\xe4\xff", "\"\\u0080\\u00E4\\u00FF\"", "\xc2\x80\xc3\xa4\xc3\xbf"},
        EscapeRow{"\xe4,\"", "\"\\u00E4,\\\"\"", "\"\xc3\xa4,\"\"\""},
        EscapeRow{"%s%n", "\"%s%n\"", "%s%n"},
        // A CR alone makes a field quoted.
        EscapeRow{"A\rB", "\"A\\rB\"", "\"A\rB\""},
        // What a spreadsheet would run as a formula is kept text; only the first byte counts.
        EscapeRow{"=SUM(A1)", "\"=SUM(A1)\"", "'=SUM(A1)"}, EscapeRow{"+1", "\"+1\"", "'+1"},
        EscapeRow{"-1", "\"-1\"", "'-1"}, EscapeRow{"@A", "\"@A\"", "'@A"},
        EscapeRow{"\tA", "\"\\tA\"", "'\tA"}, EscapeRow{"\rA", "\"\\rA\"", "\"'\rA\""},
        EscapeRow{"=A,B", "\"=A,B\"", "\"'=A,B\""}, EscapeRow{"A=B-C", "\"A=B-C\"", "A=B-C"}));

}  // namespace
}  // namespace tarnwick
