#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tool/file_change.hpp"

namespace tarnwick {

/// The piece of a record that reading stopped in.
enum class RecordPiece { record_header, area_header, node_record, record_body };

/// What ended the reading of a statistics file before its end, and where;
/// or, for a file that changed while it was read, where its end was met.
/// The reader, the check and the dump all describe it with describe().
struct StatDamage {
    enum class Kind {
        short_piece,      ///< the file ended inside the piece
        overlong_record,  ///< a record of another type claims more bytes than are left
        read_error,       ///< reading failed inside the piece
        changed,          ///< read to its end, but the file changed while it was read
    };
    Kind kind = Kind::short_piece;
    RecordPiece piece = RecordPiece::record_header;
    std::uint64_t offset = 0;       ///< where the piece starts: the byte reading stopped at
    std::uint64_t got = 0;          ///< the piece's bytes that were there
    std::uint64_t wanted = 0;       ///< the bytes the piece has, or for a record body claims
    std::uint32_t node_number = 0;  ///< for a node record: its place in the block, from 1
    std::uint16_t node_count = 0;   ///< for a node record: the records the block announced
    std::uint16_t record_type = 0;  ///< for a record body
    int error = 0;                  ///< for a read error: the system's error number
    FileChange change{};            ///< for a changed file: how it changed
};

/// The piece as a reader names it: "node record 2 of 5", "area header".
std::string piece_name(const StatDamage& damage);

/// What is wrong, without where: "node record 2 of 5 is short: 8 of 16
/// bytes". Each reader places the offset its own way beside it.
std::string describe(const StatDamage& damage);

}  // namespace tarnwick
