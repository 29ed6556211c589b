#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

/// The file in a packet folder that keeps the next free MSGID serial.
inline constexpr char serial_file_name[] = "tarnwick.msgid";

/// Serials taken for one run's messages, or why none could be.
struct SerialTaking {
    std::uint32_t first = 0;  ///< the first of the run's serials, which follow it in turn
    std::string warning;      ///< the file was damaged and the serials go on from the clock
    std::string problem;      ///< no serial was taken
};

/// Takes `count` MSGID serials for messages from `folder`, under a lock on
/// the folder's serial file, so that no two runs share one however close
/// together they run and however many messages they write. The serials
/// follow the last ones taken, or `clock` when that is further on; a
/// missing file starts from `clock`, as does a damaged one (with a warning).
/// Serials count modulo 2^32, so "further on" is within half of that.
SerialTaking take_serials(const std::string& folder, std::uint32_t count, std::uint32_t clock);

}  // namespace tarnwick
