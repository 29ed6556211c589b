#include "format/record_walker.hpp"

#include <optional>

#include "tool/assert.hpp"

namespace tarnwick {
namespace {

std::size_t bytes_since(const ByteSource& source, std::uint64_t offset) {
    return static_cast<std::size_t>(source.offset() - offset);
}

WalkOutcome stopped_at(std::uint64_t offset) { return {.whole = false, .stopped_at = offset}; }

// When the bytes ran out at `offset` because reading failed, tells the
// visitor and says where; the file's end and a short piece are told otherwise.
std::optional<WalkOutcome> failed_read(const ByteSource& source, RecordVisitor& visitor,
                                       std::uint64_t offset) {
    const int error = source.read_error();
    if (error == 0) return std::nullopt;
    visitor.read_failed(offset, error);
    return WalkOutcome{.whole = false, .stopped_at = offset, .read_error = error};
}

// The block's header, then its node records in as few runs as the buffer
// allows. Not whole when the file ended inside the block.
WalkOutcome walk_area_block(ByteSource& source, RecordVisitor& visitor, std::uint64_t offset,
                            const StatRecordHeader& record) {
    const std::uint64_t header_offset = source.offset();
    const std::uint8_t* header_bytes = source.take(StatAreaHeader::size);
    if (header_bytes == nullptr) {
        if (auto failed = failed_read(source, visitor, header_offset)) return *failed;
        visitor.short_read({RecordPiece::area_header, header_offset,
                            bytes_since(source, header_offset), StatAreaHeader::size});
        return stopped_at(header_offset);
    }
    const StatAreaHeader header = decode_area_header(header_bytes);
    visitor.area_header(offset, record, header);

    for (std::size_t left = header.node_count; left > 0;) {
        const std::uint64_t run_offset = source.offset();
        const auto run = source.take_records(StatNodeRecord::size, left);
        if (run.empty()) {
            if (auto failed = failed_read(source, visitor, run_offset)) return *failed;
            const auto number = static_cast<std::uint32_t>(header.node_count - left + 1);
            visitor.short_read({RecordPiece::node_record, run_offset,
                                bytes_since(source, run_offset), StatNodeRecord::size, number,
                                header.node_count});
            return stopped_at(run_offset);
        }
        TARNWICK_ASSERT(
            run.size() % StatNodeRecord::size == 0 && run.size() / StatNodeRecord::size <= left,
            "a run of whole node records, no more than the block has left");
        visitor.node_records({run_offset, run});
        left -= run.size() / StatNodeRecord::size;
    }
    visitor.block_end();
    return {};
}

// A record's length counts only for other types; not whole when the file
// ended before the record did.
WalkOutcome skip_other_record(ByteSource& source, RecordVisitor& visitor, std::uint64_t offset,
                              const StatRecordHeader& record) {
    const std::uint64_t body_offset = source.offset();
    source.skip(record.record_length);
    const std::uint64_t skipped = source.offset() - body_offset;
    if (skipped != record.record_length) {
        if (auto failed = failed_read(source, visitor, body_offset)) return *failed;
    }
    visitor.other_record(offset, record, skipped);
    if (skipped != record.record_length) return stopped_at(body_offset);
    return {};
}

}  // namespace

std::string piece_name(const ShortRead& where) {
    if (where.piece == RecordPiece::record_header) return "record header";
    if (where.piece == RecordPiece::area_header) return "area header";
    return "node record " + std::to_string(where.node_number) + " of " +
           std::to_string(where.node_count);
}

WalkOutcome walk_records(ByteSource& source, RecordVisitor& visitor) {
    std::uint64_t area_blocks = 0;
    for (;;) {
        const std::uint64_t offset = source.offset();
        const std::uint8_t* bytes = source.take(StatRecordHeader::size);
        if (bytes == nullptr) {
            if (auto failed = failed_read(source, visitor, offset)) {
                failed->area_blocks = area_blocks;
                return *failed;
            }
            const std::size_t got = bytes_since(source, offset);
            if (got == 0) {
                visitor.file_end(offset);
                return {.area_blocks = area_blocks};
            }
            visitor.short_read({RecordPiece::record_header, offset, got, StatRecordHeader::size});
            return {.whole = false, .stopped_at = offset, .area_blocks = area_blocks};
        }
        const StatRecordHeader record = decode_record_header(bytes);
        const bool area_block = record.record_type == area_block_type;
        if (area_block) ++area_blocks;
        WalkOutcome outcome = area_block ? walk_area_block(source, visitor, offset, record)
                                         : skip_other_record(source, visitor, offset, record);
        outcome.area_blocks = area_blocks;
        if (!outcome.whole) return outcome;
    }
}

}  // namespace tarnwick
