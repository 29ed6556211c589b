// tarnwick-wordsum FILE...: the physical limit of reading the files. It maps
// each file whole and adds up every 8-byte word (the last few bytes as one
// more word), decoding nothing, so its time is what touching the data
// costs; tarnwick's and the floor's are measured against it too.
//
// It shares no code with what it measures, and no performance step may
// change it: a limit that moves with the program misleads.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>

namespace {

constexpr std::size_t word = sizeof(std::uint64_t);

// Words as the machine holds them: the sum only has to depend on every byte.
std::uint64_t sum_of_words(std::span<const std::uint8_t> bytes) {
    std::uint64_t sum = 0;
    std::size_t at = 0;
    for (; bytes.size() - at >= word; at += word) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes.data() + at, word);
        sum += value;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    return sum + tail;
}

// mmap refuses an empty length: an empty file sums to 0 unmapped.
std::optional<std::uint64_t> sum_of_mapped(int handle) {
    struct stat status {};
    if (fstat(handle, &status) != 0) return std::nullopt;
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size == 0) return 0;
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, handle, 0);
    if (mapped == MAP_FAILED) return std::nullopt;
    madvise(mapped, size, MADV_SEQUENTIAL);
    const std::uint64_t sum = sum_of_words({static_cast<const std::uint8_t*>(mapped), size});
    munmap(mapped, size);
    return sum;
}

// The sum of a file's words, or nothing when it cannot be opened or mapped.
std::optional<std::uint64_t> sum_of_file(const char* name) {
    const int handle = open(name, O_RDONLY);
    if (handle < 0) return std::nullopt;
    const std::optional<std::uint64_t> sum = sum_of_mapped(handle);
    close(handle);
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<const char* const> names(argv + 1, static_cast<std::size_t>(argc - 1));
    std::uint64_t sum = 0;
    int status = 0;
    for (const char* name : names) {
        const std::optional<std::uint64_t> file_sum = sum_of_file(name);
        if (!file_sum) {
            std::fprintf(stderr, "tarnwick-wordsum: cannot read %s\n", name);
            status = 1;
            continue;
        }
        sum += *file_sum;
    }
    std::printf("sum of words: %" PRIu64 "\n", sum);
    return status;
}
