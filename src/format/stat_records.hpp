#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "format/little_endian.hpp"
#include "format/node_address.hpp"

namespace tarnwick {

/// Record type of an area block; every other type is skipped by its length.
inline constexpr std::uint16_t area_block_type = 2;

/// The area type that marks a pass-through area: its traffic passes the hub
/// on its way, so the added node is not credited with it and the report may
/// mark it. Every other value is an ordinary area.
inline constexpr std::uint16_t passthru_area_type = 1;

/// The 4 bytes that begin every record.
struct StatRecordHeader {
    static constexpr std::size_t size = 4;
    std::uint16_t record_type = 0;
    std::uint16_t record_length = 0;  ///< bytes after the header; unused for area blocks
};

/// The 42 bytes that follow the header of an area block.
struct StatAreaHeader {
    static constexpr std::size_t size = 42;
    static constexpr std::size_t name_field_size = 30;
    std::array<char, name_field_size> name_field{};
    std::size_t name_length = 0;  ///< up to the first zero byte of the field
    std::uint32_t msgs_in = 0;
    std::uint32_t bytes_in = 0;
    std::uint16_t node_count = 0;
    std::uint16_t area_type = 0;

    std::string_view name() const { return {name_field.data(), name_length}; }
};

/// One of the node_count 16-byte records that follow an area header.
struct StatNodeRecord {
    static constexpr std::size_t size = 16;
    NodeAddress address;
    std::uint32_t msgs_out = 0;
    std::uint32_t bytes_out = 0;
};

// The header and node decoders run for every record, so they are inline.
inline StatRecordHeader decode_record_header(const std::uint8_t* bytes) {
    return {read_le16(bytes), read_le16(bytes + 2)};
}

StatAreaHeader decode_area_header(const std::uint8_t* bytes);

inline StatNodeRecord decode_node_record(const std::uint8_t* bytes) {
    StatNodeRecord record;
    record.address = {read_le16(bytes), read_le16(bytes + 2), read_le16(bytes + 4),
                      read_le16(bytes + 6)};
    record.msgs_out = read_le32(bytes + 8);
    record.bytes_out = read_le32(bytes + 12);
    return record;
}

}  // namespace tarnwick
