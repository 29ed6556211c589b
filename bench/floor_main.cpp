// tarnwick-floor FILE...: the least program that does tarnwick's I/O. It reads
// the files through the same buffered reader, decodes every record with the
// same decoders and sums every counter. No report can be made faster than
// this, so tarnwick's time is measured as a ratio to it.
#include <cinttypes>
#include <cstdio>
#include <span>

#include "format/byte_source.hpp"
#include "format/stat_records.hpp"

namespace {

using tarnwick::ByteSource;

struct Sums {
    std::uint64_t area_blocks = 0;
    std::uint64_t node_records = 0;
    std::uint64_t msgs_in = 0;
    std::uint64_t bytes_in = 0;
    std::uint64_t msgs_out = 0;
    std::uint64_t bytes_out = 0;
};

// Walks the records as tarnwick's reader does, stopping where it stops.
void sum_area_block(ByteSource& source, const tarnwick::StatAreaHeader& header, Sums& sums) {
    ++sums.area_blocks;
    sums.msgs_in += header.msgs_in;
    sums.bytes_in += header.bytes_in;
    for (unsigned i = 0; i < header.node_count; ++i) {
        const std::uint8_t* bytes = source.take(tarnwick::StatNodeRecord::size);
        if (bytes == nullptr) return;
        const tarnwick::StatNodeRecord record = tarnwick::decode_node_record(bytes);
        ++sums.node_records;
        sums.msgs_out += record.msgs_out;
        sums.bytes_out += record.bytes_out;
    }
}

void sum_file(ByteSource& source, Sums& sums) {
    while (const std::uint8_t* bytes = source.take(tarnwick::StatRecordHeader::size)) {
        const tarnwick::StatRecordHeader record = tarnwick::decode_record_header(bytes);
        if (record.record_type != tarnwick::area_block_type) {
            source.skip(record.record_length);
            continue;
        }
        const std::uint8_t* header = source.take(tarnwick::StatAreaHeader::size);
        if (header == nullptr) return;
        sum_area_block(source, tarnwick::decode_area_header(header), sums);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<const char* const> names(argv + 1, static_cast<std::size_t>(argc - 1));
    Sums sums;
    int status = 0;
    for (const char* name : names) {
        std::FILE* file = std::fopen(name, "rb");
        if (file == nullptr) {
            std::fprintf(stderr, "tarnwick-floor: cannot open %s\n", name);
            status = 1;
            continue;
        }
        ByteSource source(file);
        sum_file(source, sums);
        std::fclose(file);
    }
    std::printf("%" PRIu64 " area blocks, %" PRIu64 " node records\n", sums.area_blocks,
                sums.node_records);
    std::printf("in: %" PRIu64 " msgs, %" PRIu64 " bytes; out: %" PRIu64 " msgs, %" PRIu64
                " bytes\n",
                sums.msgs_in, sums.bytes_in, sums.msgs_out, sums.bytes_out);
    return status;
}
