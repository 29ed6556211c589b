// tarnwick-wordsum FILE...: the physical limit of reading the files. It maps
// them through the same byte source as tarnwick and the floor and adds up
// every 8-byte word, decoding nothing, so its time is what touching the
// data costs; the floor's and tarnwick's are measured against it too.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <span>

#include "format/byte_source.hpp"
#include "tool/open_for_reading.hpp"

namespace {

using namespace tarnwick;

constexpr std::size_t word = sizeof(std::uint64_t);

// Words as the machine holds them: the sum only has to depend on every byte.
std::uint64_t sum_of_words(std::span<const std::uint8_t> bytes) {
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += word) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes.data() + at, word);
        sum += value;
    }
    return sum;
}

std::uint64_t sum_of_file(ByteSource& source) {
    std::uint64_t sum = 0;
    for (auto run = source.take_records(word, ByteSource::buffer_size / word); !run.empty();
         run = source.take_records(word, ByteSource::buffer_size / word)) {
        sum += sum_of_words(run);
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<const char* const> names(argv + 1, static_cast<std::size_t>(argc - 1));
    ReadBuffer buffer;
    std::uint64_t sum = 0;
    int status = 0;
    for (const char* name : names) {
        const FileHandle file = open_for_reading(name);
        if (!file) {
            std::fprintf(stderr, "tarnwick-wordsum: cannot open %s\n", name);
            status = 1;
            continue;
        }
        ByteSource source(file.get(), buffer);
        sum += sum_of_file(source);
    }
    std::printf("sum of words: %" PRIu64 "\n", sum);
    return status;
}
