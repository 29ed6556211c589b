#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "format/byte_source.hpp"
#include "format/stat_damage.hpp"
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

/// What walk_records() meets in a file, in file order. Every walk ends with
/// exactly one of file_end() and damaged(); nothing is left to read after it.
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
    /// falls short of record_length only when the bytes ended first, and
    /// damaged() follows.
    virtual void other_record(std::uint64_t /*offset*/, const StatRecordHeader& /*record*/,
                              std::uint64_t /*skipped*/) {}
    /// The bytes ended inside a record: the file was cut short, a record
    /// claims more than is left, or reading failed. Or they ended where a
    /// record would begin, but the file changed while it was read.
    virtual void damaged(const StatDamage& /*damage*/) {}
    /// The file ended where the next record would begin.
    virtual void file_end(std::uint64_t /*offset*/) {}
};

/// How far a walk got: a file read whole, or the damage it stopped at.
struct WalkOutcome {
    std::optional<StatDamage> damage;
    std::uint64_t area_blocks = 0;  ///< records of the area block's type met

    bool whole() const { return !damage; }
};

/// Reads a statistics file from the start of `source` to its end, record by
/// record, and tells `visitor` what it meets. The only code that knows how
/// records follow each other and where a short file stops them.
WalkOutcome walk_records(ByteSource& source, RecordVisitor& visitor);

}  // namespace tarnwick
