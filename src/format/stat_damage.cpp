/*
 * Puts a StatDamage into words: the kind picks the sentence and piece_name() supplies its subject,
 * except for a failed read, which is told by the system's error text alone.
 */
#include "format/stat_damage.hpp"

#include <cstring>

namespace tarnwick {

std::string piece_name(const StatDamage& damage) {
    switch (damage.piece) {
        case RecordPiece::record_header:
            return "record header";
        case RecordPiece::area_header:
            return "area header";
        case RecordPiece::record_body:
            return "record of type " + std::to_string(damage.record_type);
        case RecordPiece::node_record:
            break;
    }
    return "node record " + std::to_string(damage.node_number) + " of " +
           std::to_string(damage.node_count);
}

std::string describe(const StatDamage& damage) {
    switch (damage.kind) {
        case StatDamage::Kind::read_error:
            return std::string("reading failed: ") + std::strerror(damage.error);
        case StatDamage::Kind::overlong_record:
            // A type 7 record of 100 bytes with 40 there gives "record of type 7 claims 100 bytes,
            // only 40 left".
            return piece_name(damage) + " claims " + std::to_string(damage.wanted) +
                   " bytes, only " + std::to_string(damage.got) + " left";
        case StatDamage::Kind::short_piece:
            break;
    }
    return piece_name(damage) + " is short: " + std::to_string(damage.got) + " of " +
           std::to_string(damage.wanted) + " bytes";
}

}  // namespace tarnwick
