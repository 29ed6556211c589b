/*
 * Checks the description language from both sides with two parameterized suites. One compares the
 * bytes built from a text with those of direct StatWriter calls, so it tests the parsing and not
 * the file format itself. The other feeds faulty texts and compares the whole error message,
 * position included. Both go through one helper that fixes the source name.
 */
#include "stat_description.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "stat_writer.hpp"

namespace tarnwick::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The source name given here is the prefix that the error suite expects in front of each message.
Bytes from_description(const std::string& text) {
    std::istringstream in(text);
    return stat_file_from_description(in, "hub.dat.statdesc");
}

struct FileCase {
    // Becomes part of the gtest test name, so it must be unique in its suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::string description;
    Bytes bytes;
};

class DescribedFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(DescribedFile, IsWhatTheWriterWrites) {
    EXPECT_EQ(from_description(GetParam().description), GetParam().bytes);
}

// Meant for lengths within the data; a larger one would append zeros.
Bytes cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

// The first case reads 0x64 as 100 and crosses CR LF, a tab and a comment. The second gives its
// keys in an order unlike the parser's table. In the last, truncate 100 lies past the end, so the
// expected bytes are uncut and the node still joins its area.
INSTANTIATE_TEST_SUITE_P(
    Cases, DescribedFile,
    ::testing::Values(
        FileCase{"CommentsBlankLinesAndCarriageReturnsAreSkipped",
                 "# a comment\n\n  area A 1 0x64\r\n\tnode 1:2/3.4 5 6\r\n",
                 StatWriter().area("A", 1, 100).node(address("1:2/3.4"), 5, 6).bytes()},
        FileCase{"EveryAreaOption", "area \\x41\\x80Z 1 2 length=9 count=3 type=1\n",
                 StatWriter().area_with_length(9, "A\x80Z", 1, 2, 1, 3).bytes()},
        FileCase{"EmptyNameAndWidestNumbers", "area \"\" 4294967295 0xFFFFFFFF type=65535\n",
                 StatWriter().area("", 4294967295u, 4294967295u, 65535).bytes()},
        FileCase{"OtherBytesAndTruncate", "other 7 4 actual=1\nbytes 02 fF\ntruncate 6\n",
                 cut(StatWriter().other(7, 4, 1).raw({2, 0xFF}).bytes(), 6)},
        FileCase{"NodeAfterTruncateStaysInItsBlock", "area A 1 1\ntruncate 100\nnode 1:1/1 1 1\n",
                 StatWriter().area("A", 1, 1).node(address("1:1/1"), 1, 1).bytes()}),
    [](const auto& test) { return std::string(test.param.name); });

struct ErrorCase {
    const char* name;
    std::string description;
    // Starts at the line number; the source name and its colon are added by the test.
    std::string message;
};

class DescriptionError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(DescriptionError, NamesTheLineAndWhatWasExpected) {
    try {
        from_description(GetParam().description);
        // Reached only if nothing was thrown, so a text that is wrongly accepted fails the test.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), "hub.dat.statdesc:" + GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionError,
    ::testing::Values(
        ErrorCase{"NodeBeforeAnyArea", "# no area yet\nnode 1:1/1 1 1\n",
                  "2: a node line must follow an area line or a node line"},
        ErrorCase{"NodeAfterAnotherRecord", "area A 1 1\nother 1 0\nnode 1:1/1 1 1\n",
                  "3: a node line must follow an area line or a node line"},
        ErrorCase{"UnknownKey", "area A 1 100 typ=1\n",
                  "1: expected type=N or count=N or length=N, got `typ=1'"},
        ErrorCase{"KeyOfAnotherLine", "other 1 0 type=1\n", "1: expected actual=N, got `type=1'"},
        ErrorCase{"KeyGivenTwice", "area A 1 1 type=1 type=2\n", "1: `type=2' given twice"},
        ErrorCase{"KeyValueTooLarge", "area A 1 1 count=65536\n",
                  "1: expected a number up to 65535 in `count=65536'"},
        ErrorCase{"NotANumber", "area A many 100\n",
                  "1: expected MSGS_IN, a number up to 4294967295, got `many'"},
        ErrorCase{"NegativeNumber", "area A 1 -1\n",
                  "1: expected BYTES_IN, a number up to 4294967295, got `-1'"},
        ErrorCase{"NumberTooLargeForItsField", "other 65536 0\n",
                  "1: expected TYPE, a number up to 65535, got `65536'"},
        ErrorCase{"MissingField", "area A 1\n", "1: expected BYTES_IN, got nothing"},
        ErrorCase{"WordAfterTheLastField", "area A 1 1\nnode 1:1/1 1 1 7\n",
                  "2: expected the end of the line, got `7'"},
        ErrorCase{"BadAddress", "area A 1 1\nnode 1:1 1 1\n",
                  "2: expected ZONE:NET/NODE[.POINT], each part a number up to 65535, got "
                  "`1:1'"},
        ErrorCase{"UnknownLine", "aera A 1 1\n",
                  "1: expected area, node, other, bytes, colliding_areas or truncate, got "
                  "`aera'"},
        ErrorCase{"BadEscape", "area A\\xZ1 1 1\n",
                  "1: expected two hexadecimal digits after \\x in `A\\xZ1'"},
        ErrorCase{"BadByte", "bytes 01 2\n", "1: expected two hexadecimal digits, got `2'"},
        ErrorCase{"NameLongerThanItsField", "area 1234567890123456789012345678901 1 1\n",
                  "1: area name longer than 30 bytes"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tarnwick::testing
