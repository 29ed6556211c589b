/*
 * Checks that output which could not be written is noticed and reported. Captured streams show the
 * good case, where nothing goes to the error stream; a stream opened for reading only gives the
 * failing one. The last test asks output_arrived directly, without a message.
 */
#include "tool/output_check.hpp"

#include <gtest/gtest.h>

#include <string>

#include "capture.hpp"
#include "scratch_file.hpp"

namespace tarnwick {
namespace {

using testing::capture;
using testing::ScratchFile;

// The %s and the unusual line end would come out changed if the message were used as a format or
// tidied up.
constexpr char message[] = " ! lost %s output\n\r";

TEST(CheckOutput, OutputThatArrivedPassesSilently) {
    bool arrived = false;
    std::string written;
    const std::string err = capture([&](std::FILE* err_stream) {
        written = capture([&](std::FILE* out) {
            std::fputs("report\n", out);
            arrived = check_output(out, err_stream, message);
        });
    });

    EXPECT_TRUE(arrived);
    EXPECT_EQ(written, "report\n");
    EXPECT_EQ(err, "");
}

// A stream open for reading only refuses every write, as a full disk would.
TEST(CheckOutput, LostOutputGivesTheMessageAsItIs) {
    const ScratchFile file("");
    std::FILE* out = std::fopen(file.path(), "r");
    ASSERT_NE(out, nullptr);
    // Starts as the opposite of the expected result, so that false can only come from
    // check_output.
    bool arrived = true;

    const std::string err = capture([&](std::FILE* err_stream) {
        std::fputs("report\n", out);
        arrived = check_output(out, err_stream, message);
    });
    std::fclose(out);

    EXPECT_FALSE(arrived);
    EXPECT_EQ(err, message);
}

TEST(OutputArrived, AnEarlierFailedWriteStillCounts) {
    const ScratchFile file("");
    std::FILE* out = std::fopen(file.path(), "r");
    ASSERT_NE(out, nullptr);

    std::fputs("lost\n", out);
    std::clearerr(out);
    EXPECT_TRUE(output_arrived(out));  // the error was cleared: nothing else went wrong
    std::fputs("lost\n", out);
    EXPECT_FALSE(output_arrived(out));
    std::fclose(out);
}

}  // namespace
}  // namespace tarnwick
