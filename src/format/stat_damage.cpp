/*
 * Turns a StatDamage into words for a message. describe() picks the sentence by kind: a changed
 * file goes to describe_change(), a read error takes the system's text, and the two length
 * problems build on piece_name(). Nothing here keeps state.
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
        // Leaves the switch for the return below it, so a value outside the enumeration gets a
        // name too.
        case RecordPiece::node_record:
            break;
    }
    return "node record " + std::to_string(damage.node_number) + " of " +
           std::to_string(damage.node_count);
}

namespace {

std::string describe_change(const FileChange& change) {
    const std::string changed = "the file changed while it was read: ";
    switch (change.kind) {
        case FileChange::Kind::replaced:
            return changed + "another file took its name";
        case FileChange::Kind::rewritten:
            return changed + "it was rewritten (its modification time changed)";
        case FileChange::Kind::resized:
            break;
    }
    // Only a resize reads the two sizes.
    return changed + "it was " + std::to_string(change.size_then) + " bytes when opened and is " +
           std::to_string(change.size_now) + " bytes now";
}

}  // namespace

std::string describe(const StatDamage& damage) {
    switch (damage.kind) {
        case StatDamage::Kind::changed:
            return describe_change(damage.change);
        case StatDamage::Kind::read_error:
            // Joined into a string at once, as a later strerror() call may overwrite its text.
            return std::string("reading failed: ") + std::strerror(damage.error);
        case StatDamage::Kind::overlong_record:
            // Type 7 with wanted 100 and got 12 gives "record of type 7 claims 100 bytes, only 12
            // left".
            return piece_name(damage) + " claims " + std::to_string(damage.wanted) +
                   " bytes, only " + std::to_string(damage.got) + " left";
        case StatDamage::Kind::short_piece:
            break;
    }
    return piece_name(damage) + " is short: " + std::to_string(damage.got) + " of " +
           std::to_string(damage.wanted) + " bytes";
}

}  // namespace tarnwick
