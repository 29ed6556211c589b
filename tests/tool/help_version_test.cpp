/*
 * Checks how a command-line argument is recognised as a request for help or the version, and how
 * the answering text is written. Recognition runs over a table, one test per row. Writing runs
 * once into a captured stream and once into a stream that refuses it, and both compare the status
 * and the error text.
 */
#include "tool/help_version.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "capture.hpp"
#include "scratch_file.hpp"

namespace tarnwick {
namespace {

using testing::capture;
using testing::ScratchFile;

struct RequestRow {
    const char* argument;
    ToolRequest request;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RequestRow. The quotes keep an empty argument or a trailing space visible in a failure.
void PrintTo(const RequestRow& row, std::ostream* os) { *os << '"' << row.argument << '"'; }

class ToolRequestOf : public ::testing::TestWithParam<RequestRow> {};

TEST_P(ToolRequestOf, OnlyTheExactSpellingsAsk) {
    EXPECT_EQ(tool_request(GetParam().argument), GetParam().request);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, ToolRequestOf,
    ::testing::Values(
        RequestRow{"--help", ToolRequest::help}, RequestRow{"-h", ToolRequest::help},
        RequestRow{"--version", ToolRequest::version}, RequestRow{"--HELP", ToolRequest::none},
        RequestRow{"-H", ToolRequest::none}, RequestRow{"-help", ToolRequest::none},
        RequestRow{"--help ", ToolRequest::none}, RequestRow{"--Version", ToolRequest::none},
        RequestRow{"--versions", ToolRequest::none}, RequestRow{"-v", ToolRequest::none},
        RequestRow{"/?", ToolRequest::none}, RequestRow{"/f", ToolRequest::none},
        RequestRow{"", ToolRequest::none}, RequestRow{"hub.cfg", ToolRequest::none}));

constexpr char write_error[] = "tool: error writing to standard output\n";

// The text is written as it is: no conversion, and a NUL byte is no end.
TEST(AnswerRequest, WritesTheTextWholeAndSucceeds) {
    // The explicit length of 20 takes in the NUL; without it the view would end after the 14
    // characters before it.
    const std::string_view text("usage: 100% %s\0tail\n", 20);
    int status = -1;
    std::string written;
    const std::string err = capture([&](std::FILE* err_stream) {
        written = capture(
            [&](std::FILE* out) { status = answer_request(text, out, err_stream, write_error); });
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(written, text);
    EXPECT_EQ(err, "");
}

TEST(AnswerRequest, LostTextFailsWithTheMessage) {
    const ScratchFile file("");
    // A stream opened for reading refuses the write, so the failure needs no full disk.
    std::FILE* out = std::fopen(file.path(), "r");
    ASSERT_NE(out, nullptr);
    int status = -1;

    const std::string err = capture([&](std::FILE* err_stream) {
        status = answer_request("v1\n", out, err_stream, write_error);
    });
    std::fclose(out);

    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, write_error);
}

}  // namespace
}  // namespace tarnwick
