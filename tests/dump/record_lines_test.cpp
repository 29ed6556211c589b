/*
 * Checks the text the dump prints for single records, without reading a file: quoted_name turns a
 * raw name into a readable one, and the two line writers print given fields to a captured stream.
 * Expected lines are compared whole, so spacing and field order count as well.
 */
#include "dump/record_lines.hpp"

#include <gtest/gtest.h>

#include "capture.hpp"
#include "stat_writer.hpp"

namespace tarnwick::dump {
namespace {

struct NameCase {
    std::string name;
    const char* quoted;

    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.quoted; }
};

class QuotedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(QuotedName, ShowsEveryByteReadably) {
    EXPECT_EQ(quoted_name(GetParam().name), GetParam().quoted);
}

// Printable ASCII from space to ~ stays as it is; the quote, the backslash and other bytes become
// \x and two capital hex digits. The bytes 80 and FF would show a sign extended by a signed char,
// and "%s%n" a name used as a format.
INSTANTIATE_TEST_SUITE_P(Cases, QuotedName,
                         ::testing::Values(NameCase{"TECH.TALK", "\"TECH.TALK\""},
                                           NameCase{"", "\"\""}, NameCase{"A B~", "\"A B~\""},
                                           NameCase{"say \"hi\"", "\"say \\x22hi\\x22\""},
                                           NameCase{"C:\\BBS", "\"C:\\x5CBBS\""},
                                           NameCase{"\x80\xFF", "\"\\x80\\xFF\""},
                                           NameCase{"TAB\tDEL\x7F", "\"TAB\\x09DEL\\x7F\""},
                                           NameCase{"%s%n", "\"%s%n\""}));

// Widest values of every field, so no width or sign conversion can hide.
TEST(RecordLines, PrintFieldsInFull) {
    // The name is left unset and must print as empty quotes.
    StatAreaHeader header;
    header.msgs_in = 4294967295u;
    header.bytes_in = 4294967295u;
    header.node_count = 65535;
    header.area_type = 65535;
    const std::string area = testing::capture([&](std::FILE* out) {
        // The offset needs more than 32 bits and prints nine digits, so eight is a minimum width
        // and not a limit.
        write_area_line(out, 0x123456789, {2, 65535}, header);
    });
    EXPECT_EQ(area,
              "123456789  area \"\" type=65535 msgs_in=4294967295 bytes_in=4294967295 "
              "node_count=65535 record_length=65535\n");

    const StatNodeRecord node{testing::address("65535:65535/65535.65535"), 4294967295u, 0};
    const std::string line =
        testing::capture([&](std::FILE* out) { write_node_line(out, 16, node); });
    EXPECT_EQ(line, "00000010    node 65535:65535/65535.65535 msgs_out=4294967295 bytes_out=0\n");
}

}  // namespace
}  // namespace tarnwick::dump
