/*
 * Checks that open_for_reading gives a binary, read-only stream at the start of a file, and an
 * empty handle for a missing file or a directory.
 */
#include "tool/open_for_reading.hpp"

#include <gtest/gtest.h>

#include <string>

#include "scratch_file.hpp"

namespace tarnwick {
namespace {

using testing::ScratchFile;

std::string rest_of(std::FILE* file) {
    std::string text;
    // The int keeps a byte of 0xFF apart from EOF.
    for (int c = std::getc(file); c != EOF; c = std::getc(file))
        text.push_back(static_cast<char>(c));
    return text;
}

TEST(OpenForReading, GivesEveryByteUntranslated) {
    // A text-mode stream on Windows would shorten \r\n to \n and stop at \x1A. The length of 8
    // keeps the bytes from the NUL on.
    const std::string bytes("a\r\nb\x1A\0c\n", 8);
    const ScratchFile file(bytes);

    const FileHandle handle = open_for_reading(file.path());

    ASSERT_TRUE(handle);
    EXPECT_EQ(rest_of(handle.get()), bytes);
}

TEST(OpenForReading, OpensForReadingOnly) {
    const ScratchFile file("kept\n");

    const FileHandle handle = open_for_reading(file.path());

    ASSERT_TRUE(handle);
    EXPECT_EQ(std::fputs("lost", handle.get()), EOF);
    EXPECT_EQ(rest_of(handle.get()), "kept\n");
}

TEST(OpenForReading, AMissingFileGivesNoHandle) {
    EXPECT_FALSE(open_for_reading("no such file here.dat"));
}

TEST(OpenForReading, ADirectoryGivesNoHandle) {
    EXPECT_FALSE(open_for_reading(::testing::TempDir().c_str()));
    EXPECT_FALSE(open_for_reading("."));
}

}  // namespace
}  // namespace tarnwick
