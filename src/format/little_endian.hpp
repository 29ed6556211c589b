/*
 * Converts 16- and 32-bit numbers to and from bytes, lowest byte first, by shifts alone, so the
 * machine's own byte order plays no part. The pointers must have 2 or 4 bytes behind them.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace tarnwick {

constexpr std::uint16_t read_le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr std::uint32_t read_le32(const std::uint8_t* p) {
    // Widened before the shift: as int, a byte from 0x80 up shifted by 24 would reach the sign
    // bit.
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

constexpr void write_le16(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value & 0xFF);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void write_le32(std::uint8_t* p, std::uint32_t value) {
    // 0x12345678 is laid out as 78 56 34 12: the low half, 0x5678, goes first.
    write_le16(p, static_cast<std::uint16_t>(value & 0xFFFF));
    write_le16(p + 2, static_cast<std::uint16_t>(value >> 16));
}

/// `value` after what `bytes` holds, as write_le16 lays it out.
inline void append_le16(std::string& bytes, std::uint16_t value) {
    std::uint8_t le[2];
    write_le16(le, value);
    bytes.append(std::begin(le), std::end(le));
}

/// `value` after what `bytes` holds, as write_le32 lays it out.
inline void append_le32(std::string& bytes, std::uint32_t value) {
    std::uint8_t le[4];
    write_le32(le, value);
    bytes.append(std::begin(le), std::end(le));
}

}  // namespace tarnwick
