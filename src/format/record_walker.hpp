#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "format/byte_source.hpp"
#include "format/stat_records.hpp"

namespace tarnwick {

/// Node records of one area block as they lie in the file: a whole number of
/// them, decoded on demand so that a run is read in one tight loop.
struct NodeRecordRun {
    std::uint64_t offset = 0;             ///< of the run's first record
    std::span<const std::uint8_t> bytes;  ///< size() records of StatNodeRecord::size bytes

    std::size_t size() const { return bytes.size() / StatNodeRecord::size; }
    StatNodeRecord operator[](std::size_t i) const {
        return decode_node_record(bytes.data() + i * StatNodeRecord::size);
    }
    std::uint64_t offset_of(std::size_t i) const { return offset + i * StatNodeRecord::size; }
};

/// The piece of a record that a file ended in.
enum class RecordPiece { record_header, area_header, node_record };

/// Where a file ended inside a record, and how much of the piece was there.
struct ShortRead {
    RecordPiece piece = RecordPiece::record_header;
    std::uint64_t offset = 0;  ///< where the piece starts
    std::size_t got = 0;       ///< always fewer than `wanted`
    std::size_t wanted = 0;
    std::uint32_t node_number = 0;  ///< for a node record: its place in the block, from 1
    std::uint16_t node_count = 0;   ///< for a node record: the records the block announced
};

/// The piece as a reader names it: "node record 2 of 5", "area header".
std::string piece_name(const ShortRead& where);

/// What walk_records() meets in a file, in file order. Every walk ends with
/// exactly one of: file_end(), short_read(), an other_record() that could not
/// be skipped whole, or read_failed(); nothing is left to read after any of them.
class RecordVisitor {
  public:
    virtual ~RecordVisitor() = default;

    /// An area block begins; `offset` is that of its record header.
    virtual void area_header(std::uint64_t offset, const StatRecordHeader& record,
                             const StatAreaHeader& header) = 0;
    /// The next of the block's node records; a block's records may come in several runs.
    virtual void node_records(const NodeRecordRun& run) = 0;
    /// Every node record the block announced was read.
    virtual void block_end() = 0;
    /// A record of another type at `offset`, skipped by its length. `skipped`
    /// falls short of record_length only when the file ended first.
    virtual void other_record(std::uint64_t /*offset*/, const StatRecordHeader& /*record*/,
                              std::uint64_t /*skipped*/) {}
    /// The file ended inside a record.
    virtual void short_read(const ShortRead& /*where*/) {}
    /// The file ended where the next record would begin.
    virtual void file_end(std::uint64_t /*offset*/) {}
    /// Reading failed with the system's `error` number inside the piece that
    /// starts at `offset` (or where the next record would begin): not an end
    /// of the file, though the bytes end there all the same.
    virtual void read_failed(std::uint64_t /*offset*/, int /*error*/) {}
};

/// How far a walk got: a file read whole, or the offset of the piece it
/// ended in (for a record of another type, of the bytes its length claims).
struct WalkOutcome {
    bool whole = true;
    std::uint64_t stopped_at = 0;   ///< when not whole
    std::uint64_t area_blocks = 0;  ///< records of the area block's type met
    int read_error = 0;             ///< the system's error number when reading failed there
};

/// Reads a statistics file from the start of `source` to its end, record by
/// record, and tells `visitor` what it meets. The only code that knows how
/// records follow each other and where a short file stops them.
WalkOutcome walk_records(ByteSource& source, RecordVisitor& visitor);

}  // namespace tarnwick
