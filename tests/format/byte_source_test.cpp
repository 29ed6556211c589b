#include "format/byte_source.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../tool/failing_stream.hpp"
#include "../tool/scratch_file.hpp"
#include "tool/open_for_reading.hpp"

namespace tarnwick {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ScratchFile;

constexpr std::size_t buffer_size = ByteSource::buffer_size;

// Bytes that differ from their neighbours and from the bytes a buffer or a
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

class FileReading : public ::testing::TestWithParam<Walk> {};

// A file is read through the buffer: every take, run and skip across the
// buffer's edge, and the short take at the end, must give what the same
// bytes give from memory.
TEST_P(FileReading, ReadsAsTheSameBytesInMemory) {
    const Walk& how = GetParam();
    const std::string content = numbered_bytes(how.file_size);
    const ScratchFile scratch(content);
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    ReadBuffer read_buffer;
    ByteSource from_file(file.get(), read_buffer, scratch.path());
    ByteSource from_memory(
        std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));

    EXPECT_TRUE(walk(from_file, how) == walk(from_memory, how));
    EXPECT_EQ(from_file.read_error(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ByteSource, FileReading,
    ::testing::Values(Walk{"smaller_than_the_buffer", 100'003, 13, 1001},
                      Walk{"the_buffer_exactly", buffer_size, 40, 4096},
                      Walk{"one_byte_past_the_buffer", buffer_size + 1, 7, 65'537},
                      Walk{"takes_straddle_refills", 2 * buffer_size + buffer_size / 2, 4093,
                           33'333},
                      Walk{"take_as_large_as_the_buffer", 2 * buffer_size + 5, buffer_size, 1},
                      Walk{"skips_past_whole_buffers", 3 * buffer_size + 17, 24, buffer_size + 3}),
    [](const auto& test) { return std::string(test.param.name); });

// A file cut short between two reads ends where it now ends, as a file of
// that length would: the bytes read before the cut stay read, nothing past
// the new end is touched, and no error is reported.
TEST(ByteSource, FileCutShortBetweenTwoReadsEndsAtItsNewEnd) {
    const std::string content = numbered_bytes(3 * buffer_size + 100);
    const ScratchFile scratch(content);
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    ReadBuffer read_buffer;
    ByteSource source(file.get(), read_buffer, scratch.path());
    ASSERT_NE(source.take(1), nullptr);  // the first read has filled the buffer

    std::error_code error;
    std::filesystem::resize_file(scratch.path(), buffer_size + 10, error);
    if (error) GTEST_SKIP() << "this system will not cut an open file: " << error.message();

    Bytes got{static_cast<std::uint8_t>(content[0])};
    const Bytes rest = rest_of(source);
    got.insert(got.end(), rest.begin(), rest.end());
    EXPECT_TRUE(got == first_bytes(content, buffer_size + 10));
    EXPECT_EQ(source.offset(), buffer_size + 10);
    EXPECT_EQ(source.read_error(), 0);
}

// A read that fails is not the end of the file: the bytes end there, and the
// system's reason is kept.
TEST(ByteSource, ReadErrorEndsTheBytesAndKeepsItsReason) {
    const ScratchFile scratch(numbered_bytes(100));
    const FileHandle file = testing::stream_whose_reads_fail(scratch.path());
    if (!file) GTEST_SKIP() << "this C library reads a stream opened for writing as empty";
    ReadBuffer read_buffer;
    ByteSource source(file.get(), read_buffer, scratch.path());

    EXPECT_EQ(source.take(4), nullptr);
    EXPECT_NE(source.read_error(), 0);
    EXPECT_EQ(source.offset(), 0u);
    EXPECT_TRUE(source.take_records(16, 10).empty());
}

// A file that grows while it is read gives its new bytes too, as a stream would.
TEST(ByteSource, FileGrownWhileReadGivesItsNewBytes) {
    const std::string content = numbered_bytes(130);
    const ScratchFile scratch(content.substr(0, 100));
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    ReadBuffer read_buffer;
    ByteSource source(file.get(), read_buffer, scratch.path());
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
