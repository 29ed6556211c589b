#include "tool/open_for_reading.hpp"

#include <gtest/gtest.h>

#include <string>

#include "scratch_file.hpp"

namespace tarnwick {
namespace {

using testing::ScratchFile;

std::string rest_of(std::FILE* file) {
    std::string text;
    for (int c = std::getc(file); c != EOF; c = std::getc(file))
        text.push_back(static_cast<char>(c));
    return text;
}

TEST(OpenForReading, BytesModeGivesEveryByteUntranslated) {
    const std::string bytes("a\r\nb\x1A\0c\n", 8);
    const ScratchFile file(bytes);

    const FileHandle handle = open_for_reading(file.path(), ReadMode::bytes);

    ASSERT_TRUE(handle);
    EXPECT_EQ(rest_of(handle.get()), bytes);
}

TEST(OpenForReading, TextModeGivesTheLines) {
    const ScratchFile file("statfile a.dat\nstatfile b.dat\n");

    const FileHandle handle = open_for_reading(file.path(), ReadMode::text);

    ASSERT_TRUE(handle);
    EXPECT_EQ(rest_of(handle.get()), "statfile a.dat\nstatfile b.dat\n");
}

class OpenForReadingIn : public ::testing::TestWithParam<ReadMode> {};

TEST_P(OpenForReadingIn, OpensForReadingOnly) {
    const ScratchFile file("kept\n");

    const FileHandle handle = open_for_reading(file.path(), GetParam());

    ASSERT_TRUE(handle);
    EXPECT_EQ(std::fputs("lost", handle.get()), EOF);
    EXPECT_EQ(rest_of(handle.get()), "kept\n");
}

TEST_P(OpenForReadingIn, AMissingFileGivesNoHandle) {
    EXPECT_FALSE(open_for_reading("no such file here.dat", GetParam()));
}

TEST_P(OpenForReadingIn, ADirectoryGivesNoHandle) {
    EXPECT_FALSE(open_for_reading(::testing::TempDir().c_str(), GetParam()));
    EXPECT_FALSE(open_for_reading(".", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenForReadingIn,
                         ::testing::Values(ReadMode::bytes, ReadMode::text),
                         [](const auto& param_info) {
                             return param_info.param == ReadMode::bytes ? "bytes" : "text";
                         });

}  // namespace
}  // namespace tarnwick
