// tarnwick-floor FILE...: the least program that reads and decodes every
// record of the statistics files: it sums every counter of every area header
// and node record, stopping where a cut file stops. No report can be made
// faster than this, so tarnwick's time is measured as a ratio to it.
//
// It shares no code with what it measures: plain read() calls into one
// reused 256 KiB buffer, and decoding of its own, written from the file
// format alone. A yardstick that moves with the program misleads, so no
// performance step may change this program.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "plain_reader.hpp"

namespace {

using tarnwick::bench::PlainReader;

constexpr std::size_t buffer_size = 256 * 1024;
constexpr std::size_t record_header_size = 4;
constexpr std::size_t area_header_size = 42;
constexpr std::size_t node_record_size = 16;
constexpr std::uint16_t area_block_type = 2;

std::uint16_t le16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

std::uint32_t le32(const std::uint8_t* at) {
    return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
           std::uint32_t{at[3]} << 24;
}

struct Sums {
    std::uint64_t area_blocks = 0;
    std::uint64_t node_records = 0;
    std::uint64_t msgs_in = 0;
    std::uint64_t bytes_in = 0;
    std::uint64_t msgs_out = 0;
    std::uint64_t bytes_out = 0;
};

// As many whole node records as the buffer holds at a time. False when the
// file ends inside the block: the records before the cut stay counted.
bool read_node_records(PlainReader& in, std::size_t count, Sums& sums) {
    while (count > 0) {
        if (!in.fill(node_record_size)) return false;
        const std::size_t run = std::min(count, in.ready() / node_record_size);
        const std::uint8_t* record = in.bytes();
        for (std::size_t i = 0; i < run; ++i, record += node_record_size) {
            sums.msgs_out += le32(record + 8);
            sums.bytes_out += le32(record + 12);
        }
        sums.node_records += run;
        in.advance(run * node_record_size);
        count -= run;
    }
    return true;
}

// An area block's length is its node count's, whatever its record header says.
bool read_area_block(PlainReader& in, Sums& sums) {
    if (!in.fill(area_header_size)) return false;
    const std::uint8_t* header = in.bytes();
    ++sums.area_blocks;
    sums.msgs_in += le32(header + 30);
    sums.bytes_in += le32(header + 34);
    const std::uint16_t node_count = le16(header + 38);
    in.advance(area_header_size);
    return read_node_records(in, node_count, sums);
}

void read_records(PlainReader& in, Sums& sums) {
    while (in.fill(record_header_size)) {
        const std::uint16_t type = le16(in.bytes());
        const std::uint16_t length = le16(in.bytes() + 2);
        in.advance(record_header_size);
        const bool whole = type == area_block_type ? read_area_block(in, sums) : in.skip(length);
        if (!whole) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<const char* const> names(argv + 1, static_cast<std::size_t>(argc - 1));
    std::vector<std::uint8_t> buffer(buffer_size);
    Sums sums;
    int status = 0;
    for (const char* name : names) {
        PlainReader in(name, buffer);
        if (!in.is_open()) {
            std::fprintf(stderr, "tarnwick-floor: cannot open %s\n", name);
            status = 1;
            continue;
        }
        read_records(in, sums);
        if (in.failed()) {
            std::fprintf(stderr, "tarnwick-floor: cannot read %s\n", name);
            status = 1;
        }
    }
    std::printf("%" PRIu64 " area blocks, %" PRIu64 " node records\n", sums.area_blocks,
                sums.node_records);
    std::printf("in: %" PRIu64 " msgs, %" PRIu64 " bytes; out: %" PRIu64 " msgs, %" PRIu64
                " bytes\n",
                sums.msgs_in, sums.bytes_in, sums.msgs_out, sums.bytes_out);
    return status;
}
