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

// Each byte 0x80-0xFF is the code point of the same value, in UTF-8.
TEST(NameUtf8, MapsEveryByteToItsCodePoint) {
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        std::string utf8 = "x";
        utf8 += to_utf8(std::string(1, static_cast<char>(byte)), Charset::latin1);
        const std::string expected = byte < 0x80
                                         ? std::string(1, static_cast<char>(byte))
                                         : std::string{static_cast<char>(0xC0 | byte >> 6),
                                                       static_cast<char>(0x80 | (byte & 0x3F))};
        EXPECT_EQ(utf8, "x" + expected) << "byte " << byte;
    }
}

struct HtmlEscapeRow {
    std::string bytes;
    std::string text;
    std::string attribute;
};

void PrintTo(const HtmlEscapeRow& row, std::ostream* os) { *os << row.attribute; }

class HtmlEscape : public ::testing::TestWithParam<HtmlEscapeRow> {};

TEST_P(HtmlEscape, GivesTextAndAttribute) {
    EXPECT_EQ(html_text(GetParam().bytes, Charset::latin1), GetParam().text);
    EXPECT_EQ(html_attribute(GetParam().bytes, Charset::latin1), GetParam().attribute);
}

const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD

INSTANTIATE_TEST_SUITE_P(
    Names, HtmlEscape,
    ::testing::Values(
        HtmlEscapeRow{"TECH.TALK", "TECH.TALK", "TECH.TALK"}, HtmlEscapeRow{"", "", ""},
        HtmlEscapeRow{"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;",
                      "&lt;script&gt;alert(1)&lt;/script&gt;"},
        HtmlEscapeRow{"\" onmouseover=\"x", "\" onmouseover=\"x", "&quot; onmouseover=&quot;x"},
        HtmlEscapeRow{"'/><svg onload=x>", "'/&gt;&lt;svg onload=x&gt;",
                      "&#39;/&gt;&lt;svg onload=x&gt;"},
        // A reference in a name is text: its ampersand is escaped.
        HtmlEscapeRow{"&amp;", "&amp;amp;", "&amp;amp;"},
        // Bytes 0x80-0xFF are Latin-1 letters, in UTF-8...
        HtmlEscapeRow{"CAF\xC9 \xA0\xFF", "CAF\xC3\x89 \xC2\xA0\xC3\xBF",
                      "CAF\xC3\x89 \xC2\xA0\xC3\xBF"},
        // ...but 0x80-0x9F are controls there, which HTML forbids, as are NUL,
        // the other controls but white space, and DEL.
        HtmlEscapeRow{"\x8E\x99RT\x9F", replacement + replacement + "RT" + replacement,
                      replacement + replacement + "RT" + replacement},
        HtmlEscapeRow{std::string("a\0b", 3), "a" + replacement + "b", "a" + replacement + "b"},
        HtmlEscapeRow{"\x01\x1B\x7F", replacement + replacement + replacement,
                      replacement + replacement + replacement},
        HtmlEscapeRow{"tab\tline\nfeed\f", "tab\tline\nfeed\f", "tab\tline\nfeed\f"}));

}  // namespace
}  // namespace tarnwick
