// tarnwick-floor FILE...: the least program that does tarnwick's I/O. It reads
// the files through the same byte source (mapped, or buffered for a pipe) and
// record walker, decodes every record with the same decoders and sums every
// counter. No report can be made
// faster than this, so tarnwick's time is measured as a ratio to it.
#include <cinttypes>
#include <cstdio>
#include <span>

#include "format/byte_source.hpp"
#include "format/record_walker.hpp"

namespace {

using namespace tarnwick;

// Sums what tarnwick's reader would read, stopping where it stops.
class Sums final : public RecordVisitor {
  public:
    void area_header(std::uint64_t /*offset*/, const StatRecordHeader& /*record*/,
                     const StatAreaHeader& header) override {
        ++area_blocks;
        msgs_in += header.msgs_in;
        bytes_in += header.bytes_in;
    }

    void node_records(const NodeRecordRun& run) override {
        for (std::size_t i = 0; i < run.size(); ++i) {
            const StatNodeRecord record = run[i];
            ++node_records_read;
            msgs_out += record.msgs_out;
            bytes_out += record.bytes_out;
        }
    }

    void block_end() override {}

    std::uint64_t area_blocks = 0;
    std::uint64_t node_records_read = 0;
    std::uint64_t msgs_in = 0;
    std::uint64_t bytes_in = 0;
    std::uint64_t msgs_out = 0;
    std::uint64_t bytes_out = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::span<const char* const> names(argv + 1, static_cast<std::size_t>(argc - 1));
    Sums sums;
    ReadBuffer buffer;
    int status = 0;
    for (const char* name : names) {
        std::FILE* file = std::fopen(name, "rb");
        if (file == nullptr) {
            std::fprintf(stderr, "tarnwick-floor: cannot open %s\n", name);
            status = 1;
            continue;
        }
        ByteSource source(file, buffer);
        walk_records(source, sums);
        std::fclose(file);
    }
    std::printf("%" PRIu64 " area blocks, %" PRIu64 " node records\n", sums.area_blocks,
                sums.node_records_read);
    std::printf("in: %" PRIu64 " msgs, %" PRIu64 " bytes; out: %" PRIu64 " msgs, %" PRIu64
                " bytes\n",
                sums.msgs_in, sums.bytes_in, sums.msgs_out, sums.bytes_out);
    return status;
}
