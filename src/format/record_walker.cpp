#include "format/record_walker.hpp"

#include "tool/assert.hpp"

namespace tarnwick {
namespace {

// A take that comes up short counts the leftover bytes as passed, so after it this gives how much
// of the piece was there: 5 when a 16-byte record has only 5 bytes left.
std::uint64_t bytes_since(const ByteSource& source, std::uint64_t offset) {
    return source.offset() - offset;
}

// Tells the visitor of the damage the bytes ended in: a read that failed
// there, or else `cut`, the piece as far as it was there.
WalkOutcome stopped(const ByteSource& source, RecordVisitor& visitor, StatDamage cut) {
    // A failed read replaces the kind the caller chose, while the piece, its offset and its byte
    // counts stay.
    if (const int error = source.read_error(); error != 0) {
        cut.kind = StatDamage::Kind::read_error;
        cut.error = error;
    }
    visitor.damaged(cut);
    return {.damage = cut};
}

// The block's header, then its node records in as few runs as the buffer
// allows. Not whole when the bytes ended inside the block.
WalkOutcome walk_area_block(ByteSource& source, RecordVisitor& visitor, std::uint64_t offset,
                            const StatRecordHeader& record) {
    const std::uint64_t header_offset = source.offset();
    const std::uint8_t* header_bytes = source.take(StatAreaHeader::size);
    if (header_bytes == nullptr) {
        return stopped(source, visitor,
                       {.piece = RecordPiece::area_header,
                        .offset = header_offset,
                        .got = bytes_since(source, header_offset),
                        .wanted = StatAreaHeader::size});
    }
    // Decoded into a copy, because the pointer is valid only until the next call on the source and
    // the loop below still needs node_count.
    const StatAreaHeader header = decode_area_header(header_bytes);
    visitor.area_header(offset, record, header);

    // A count of 0 skips the loop, and block_end() then follows the area header directly.
    for (std::size_t left = header.node_count; left > 0;) {
        const std::uint64_t run_offset = source.offset();
        const auto run = source.take_records(StatNodeRecord::size, left);
        if (run.empty()) {
            // The number is that of the first record not delivered: with 5 announced and 3 left, 5
            // - 3 + 1 = 3.
            return stopped(source, visitor,
                           {.piece = RecordPiece::node_record,
                            .offset = run_offset,
                            .got = bytes_since(source, run_offset),
                            .wanted = StatNodeRecord::size,
                            .node_number = static_cast<std::uint32_t>(header.node_count - left + 1),
                            .node_count = header.node_count});
        }
        TARNWICK_ASSERT(
            run.size() % StatNodeRecord::size == 0 && run.size() / StatNodeRecord::size <= left,
            "a run of whole node records, no more than the block has left");
        // The run points into the source's memory, so the visitor must copy what it wants to keep
        // before the next take_records().
        visitor.node_records({run_offset, run});
        left -= run.size() / StatNodeRecord::size;
    }
    visitor.block_end();
    return {};
}

// A record's length counts only for other types; not whole when the bytes
// ended before the record did.
WalkOutcome skip_other_record(ByteSource& source, RecordVisitor& visitor, std::uint64_t offset,
                              const StatRecordHeader& record) {
    const std::uint64_t body_offset = source.offset();
    source.skip(record.record_length);
    // The skip ends silently when the bytes run out; only the difference in offsets shows how far
    // it came.
    const std::uint64_t skipped = source.offset() - body_offset;
    visitor.other_record(offset, record, skipped);
    if (skipped == record.record_length) return {};
    return stopped(source, visitor,
                   {.kind = StatDamage::Kind::overlong_record,
                    .piece = RecordPiece::record_body,
                    .offset = body_offset,
                    .got = skipped,
                    .wanted = record.record_length,
                    .record_type = record.record_type});
}

// The bytes ended where a record would begin: the end of the file, unless
// the file changed while it was read, when what was read may be neither
// the old file nor the new one.
WalkOutcome at_end(const ByteSource& source, RecordVisitor& visitor, std::uint64_t area_blocks) {
    const std::uint64_t offset = source.offset();
    if (const std::optional<FileChange> change = source.change_since_opened()) {
        const StatDamage changed{
            .kind = StatDamage::Kind::changed, .offset = offset, .change = *change};
        visitor.damaged(changed);
        return {.damage = changed, .area_blocks = area_blocks};
    }
    visitor.file_end(offset);
    return {.damage = std::nullopt, .area_blocks = area_blocks};
}

}  // namespace

WalkOutcome walk_records(ByteSource& source, RecordVisitor& visitor) {
    std::uint64_t area_blocks = 0;
    for (;;) {
        const std::uint64_t offset = source.offset();
        const std::uint8_t* bytes = source.take(StatRecordHeader::size);
        if (bytes == nullptr) {
            const std::uint64_t got = bytes_since(source, offset);
            if (got == 0 && source.read_error() == 0) return at_end(source, visitor, area_blocks);
            WalkOutcome outcome = stopped(source, visitor,
                                          {.piece = RecordPiece::record_header,
                                           .offset = offset,
                                           .got = got,
                                           .wanted = StatRecordHeader::size});
            outcome.area_blocks = area_blocks;
            return outcome;
        }
        const StatRecordHeader record = decode_record_header(bytes);
        const bool area_block = record.record_type == area_block_type;
        if (area_block) ++area_blocks;
        WalkOutcome outcome = area_block ? walk_area_block(source, visitor, offset, record)
                                         : skip_other_record(source, visitor, offset, record);
        outcome.area_blocks = area_blocks;
        if (!outcome.whole()) return outcome;
    }
}

}  // namespace tarnwick
