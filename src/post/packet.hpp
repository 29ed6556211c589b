#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "format/node_address.hpp"

namespace tarnwick {

/// A moment in UTC, as a packet and its messages carry it.
struct PacketTime {
    std::uint16_t year = 1970;
    std::uint16_t month = 1;  ///< 1 to 12
    std::uint16_t day = 1;    ///< 1 to 31
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
};

/// The UTC calendar time of `unix_seconds` (seconds since 1970-01-01 00:00
/// UTC), without the C library's shared time structures.
PacketTime packet_time(std::int64_t unix_seconds);

/// "DD Mon YY  HH:MM:SS", the date field of a packed message (19 characters).
std::string message_date(const PacketTime& time);

/// Message attribute bits that a packed message may carry.
inline constexpr std::uint16_t attribute_private = 0x0001;

/// One message in a packet. The names and subject are cut to the room the
/// format gives them (35, 35 and 71 bytes); `text` is the whole body, its
/// lines ending in CR, with no NUL byte.
struct PackedMessage {
    NodeAddress from;
    NodeAddress to;
    std::uint16_t attribute = 0;
    PacketTime time;
    std::string to_name;
    std::string from_name;
    std::string subject;
    std::string text;
};

/// Room for the names and the subject of a packed message, without the NUL.
inline constexpr std::size_t name_room = 35;
inline constexpr std::size_t subject_room = 71;

/// The packet's own header: who sends it to whom, and when.
struct PacketHeader {
    NodeAddress from;
    NodeAddress to;
    PacketTime time;
};

/// A type 2+ packet built a message at a time, so that a message need not
/// be kept once it is packed: the 58-byte header, each message packed, and
/// the two zero bytes that end it. Every integer is little-endian.
class PacketBuilder {
  public:
    explicit PacketBuilder(const PacketHeader& header);
    void add(const PackedMessage& message);
    /// Adds the packet's end.
    void end();
    /// The bytes built since the last call, which are no longer held.
    std::string take();

  private:
    std::string bytes_;
};

/// The whole packet of `messages`.
std::string packet_bytes(const PacketHeader& header, std::span<const PackedMessage> messages);

}  // namespace tarnwick
