#include "dump/dump_records.hpp"

#include "dump/record_lines.hpp"
#include "format/stat_records.hpp"

namespace tarnwick::dump {
namespace {

// A take that also tells where it started and how many bytes there were.
struct Taken {
    const std::uint8_t* bytes;
    std::uint64_t offset;
    std::uint64_t got;
};

Taken take(ByteSource& source, std::size_t count) {
    const std::uint64_t offset = source.offset();
    const std::uint8_t* bytes = source.take(count);
    return {bytes, offset, source.offset() - offset};
}

Problem short_read(const Taken& taken, const std::string& what, std::size_t wanted) {
    return {taken.offset, what + " is short: " + std::to_string(taken.got) + " of " +
                              std::to_string(wanted) + " bytes"};
}

std::optional<Problem> dump_nodes(ByteSource& source, const StatAreaHeader& header,
                                  std::FILE* out) {
    for (unsigned i = 1; i <= header.node_count; ++i) {
        const Taken taken = take(source, StatNodeRecord::size);
        if (taken.bytes == nullptr) {
            const std::string which =
                "node record " + std::to_string(i) + " of " + std::to_string(header.node_count);
            return short_read(taken, which, StatNodeRecord::size);
        }
        write_node_line(out, taken.offset, decode_node_record(taken.bytes));
    }
    return std::nullopt;
}

// Records of other types are skipped by their length, as the report skips them.
std::optional<Problem> skip_other(ByteSource& source, const StatRecordHeader& record,
                                  std::uint64_t offset, std::FILE* out) {
    write_other_line(out, offset, record);
    const std::uint64_t from = source.offset();
    source.skip(record.record_length);
    const std::uint64_t skipped = source.offset() - from;
    if (skipped == record.record_length) return std::nullopt;
    return Problem{from, "record of type " + std::to_string(record.record_type) + " claims " +
                             std::to_string(record.record_length) + " bytes, only " +
                             std::to_string(skipped) + " left"};
}

std::optional<Problem> dump_record(ByteSource& source, const StatRecordHeader& record,
                                   std::uint64_t offset, std::FILE* out) {
    if (record.record_type != area_block_type) return skip_other(source, record, offset, out);
    const Taken taken = take(source, StatAreaHeader::size);
    if (taken.bytes == nullptr) return short_read(taken, "area header", StatAreaHeader::size);
    const StatAreaHeader header = decode_area_header(taken.bytes);
    write_area_line(out, offset, record, header);
    return dump_nodes(source, header, out);
}

std::optional<Problem> listed(std::optional<Problem> problem, std::FILE* out) {
    if (problem) write_problem_line(out, problem->offset, problem->what);
    return problem;
}

}  // namespace

std::optional<Problem> dump_records(ByteSource& source, std::FILE* out) {
    for (;;) {
        const Taken taken = take(source, StatRecordHeader::size);
        if (taken.bytes == nullptr && taken.got == 0) {
            write_end_line(out, taken.offset);
            return std::nullopt;
        }
        if (taken.bytes == nullptr) {
            return listed(short_read(taken, "record header", StatRecordHeader::size), out);
        }
        const StatRecordHeader record = decode_record_header(taken.bytes);
        if (auto problem = dump_record(source, record, taken.offset, out)) {
            return listed(std::move(problem), out);
        }
    }
}

}  // namespace tarnwick::dump
