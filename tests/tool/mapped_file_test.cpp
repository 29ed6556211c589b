#include "tool/mapped_file.hpp"

#include <gtest/gtest.h>

#include <string>

#include "scratch_file.hpp"
#include "tool/open_for_reading.hpp"

namespace tarnwick {
namespace {

using testing::ScratchFile;

TEST(MappableSize, IsTheSizeOfARegularFileNotYetRead) {
    const ScratchFile scratch("twelve bytes");
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);

    EXPECT_EQ(mappable_size(file.get()), 12u);
}

// Mapping a file of no bytes fails; a stream gets the end of file at once.
TEST(MappableSize, IsZeroForAnEmptyFile) {
    const ScratchFile scratch("");
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);

    EXPECT_EQ(mappable_size(file.get()), 0u);
}

// A reader that already took bytes must go on from where it stands, which a
// mapping from the start would not do.
TEST(MappableSize, IsZeroOnceSomethingWasRead) {
    const ScratchFile scratch("twelve bytes");
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    std::fgetc(file.get());

    EXPECT_EQ(mappable_size(file.get()), 0u);
}

TEST(MapFilePart, ShowsTheBytesFromAGranule) {
    const std::size_t granule = map_granularity();
    std::string content(granule, 'a');
    content += "the second granule";
    const ScratchFile scratch(content);
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);

    const MappedView view = map_file_part(file.get(), granule, 10);

    ASSERT_TRUE(view);
    const auto bytes = view.bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "the second");
}

TEST(SeekTo, MovesAStreamToAnOffsetFromItsStart) {
    const ScratchFile scratch("0123456789");
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    std::fgetc(file.get());

    ASSERT_TRUE(seek_to(file.get(), 7));
    EXPECT_EQ(std::fgetc(file.get()), '7');
}

}  // namespace
}  // namespace tarnwick
