#include "format/byte_source.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "../tool/scratch_file.hpp"
#include "tool/open_for_reading.hpp"

namespace tarnwick {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ScratchFile;

constexpr std::size_t window = ByteSource::window_size;

// Bytes that differ from their neighbours and from the bytes a window or a
// page away, so a take from the wrong place shows.
std::string numbered_bytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 4099) % 251);
    return bytes;
}

// How a reader walks the bytes: takes of `take` bytes, runs of 16-byte
// records, and a skip after every `skip_every` steps.
struct Walk {
    const char* name;
    std::size_t file_size;
    std::size_t take;
    std::size_t skip;
};

void PrintTo(const Walk& how, std::ostream* out) { *out << how.name; }

// Everything a walk gets: the bytes taken, with the offset before each step.
Bytes walk(ByteSource& source, const Walk& how) {
    Bytes got;
    auto note_offset = [&] {
        const std::uint64_t offset = source.offset();
        for (int i = 0; i < 8; ++i) got.push_back(static_cast<std::uint8_t>(offset >> (8 * i)));
    };
    for (int step = 0;; ++step) {
        note_offset();
        if (step % 3 == 0) {
            const std::uint8_t* bytes = source.take(how.take);
            if (bytes == nullptr) break;
            got.insert(got.end(), bytes, bytes + how.take);
        } else if (step % 3 == 1) {
            const auto run = source.take_records(16, 1000);
            if (run.empty()) break;
            got.insert(got.end(), run.begin(), run.end());
        } else {
            source.skip(how.skip);
        }
    }
    note_offset();
    return got;
}

// The bytes left from `source`, one take at a time.
Bytes rest_of(ByteSource& source) {
    Bytes rest;
    while (const std::uint8_t* byte = source.take(1)) rest.push_back(*byte);
    return rest;
}

Bytes first_bytes(const std::string& content, std::size_t count) {
    return Bytes(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(count));
}

// A walk, and whether a second thread reads the windows ahead.
class MappedReading : public ::testing::TestWithParam<std::tuple<Walk, bool>> {};

// A regular file is read through windows of a mapping: every take, run and
// skip across a window's edge, and the short take at the end, must give
// what the same bytes give from memory, with the next window mapped early
// or not.
TEST_P(MappedReading, ReadsAsTheSameBytesInMemory) {
    const auto& [how, read_ahead] = GetParam();
    const std::string content = numbered_bytes(how.file_size);
    const ScratchFile scratch(content);
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    ReadBuffer buffer;
    ReadAhead ahead;
    ByteSource from_file(file.get(), buffer, read_ahead ? &ahead : nullptr);
    ByteSource from_memory(
        std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));

    EXPECT_TRUE(walk(from_file, how) == walk(from_memory, how));
}

INSTANTIATE_TEST_SUITE_P(
    ByteSource, MappedReading,
    ::testing::Combine(
        ::testing::Values(
            Walk{"smaller_than_a_window", 100'003, 13, 1001},
            Walk{"one_window_exactly", window, 40, 4096},
            Walk{"one_byte_past_a_window", window + 1, 7, 65'537},
            Walk{"takes_straddle_windows", 2 * window + window / 2, 4093, 333'333},
            Walk{"take_as_large_as_the_buffer", 2 * window + 5, ByteSource::buffer_size, 1},
            Walk{"skips_past_whole_windows", 3 * window + 17, 24, window + 3},
            Walk{"skips_within_the_window_ahead", 4 * window + 3, 70'001, window / 2 + 1}),
        ::testing::Bool()),
    [](const auto& test) {
        return std::string(std::get<0>(test.param).name) +
               (std::get<1>(test.param) ? "_read_ahead" : "");
    });

// Files read one after another share the thread that reads ahead; each gives
// its own bytes, whatever the thread still has to do for the one before.
TEST(ByteSource, FilesInTurnShareTheThreadThatReadsAhead) {
    ReadAhead ahead;
    for (const std::size_t size : {3 * window + 1, window / 3, 2 * window + 4097}) {
        const std::string content = numbered_bytes(size);
        const ScratchFile scratch(content);
        const FileHandle file = open_for_reading(scratch.path());
        ASSERT_TRUE(file);
        ReadBuffer buffer;
        ByteSource source(file.get(), buffer, &ahead);
        EXPECT_TRUE(rest_of(source) == first_bytes(content, size)) << size << " bytes";
    }
}

// A file cut short while it is read must not be touched through a mapping
// past its new end (that would kill the process): it is read from the next
// window on, and ends where the file now ends.
TEST(ByteSource, FileCutShortWhileReadEndsAtItsNewEnd) {
    const std::string content = numbered_bytes(2 * window + 100);
    const ScratchFile scratch(content);
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    ReadBuffer buffer;
    ByteSource source(file.get(), buffer);
    ASSERT_NE(source.take(1), nullptr);

    std::error_code error;
    std::filesystem::resize_file(scratch.path(), window + 10, error);
    if (error) GTEST_SKIP() << "this system keeps a mapped file's size: " << error.message();

    Bytes got{static_cast<std::uint8_t>(content[0])};
    const Bytes rest = rest_of(source);
    got.insert(got.end(), rest.begin(), rest.end());
    EXPECT_TRUE(got == first_bytes(content, window + 10));
}

// A file that grows while it is read gives its new bytes too, as a stream would.
TEST(ByteSource, FileGrownWhileReadGivesItsNewBytes) {
    const std::string content = numbered_bytes(130);
    const ScratchFile scratch(content.substr(0, 100));
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    ReadBuffer buffer;
    ByteSource source(file.get(), buffer);
    ASSERT_NE(source.take(50), nullptr);

    std::FILE* append = std::fopen(scratch.path(), "ab");
    ASSERT_NE(append, nullptr);
    std::fwrite(content.data() + 100, 1, 30, append);
    std::fclose(append);

    EXPECT_TRUE(rest_of(source) == Bytes(content.begin() + 50, content.end()));
    EXPECT_EQ(source.offset(), 130u);
}

}  // namespace
}  // namespace tarnwick
