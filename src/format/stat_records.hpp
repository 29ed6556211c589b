#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "format/little_endian.hpp"
#include "format/node_address.hpp"
#include "format/stat_layout.hpp"

namespace tarnwick {

/// The area type that marks a pass-through area: its traffic passes the hub
/// on its way, so the added node is not credited with it and the report may
/// mark it. Every other value is an ordinary area.
inline constexpr std::uint16_t passthru_area_type = 1;

/// The 4 bytes that begin every record.
struct StatRecordHeader {
    static constexpr std::size_t size = record_header_layout::size;
    std::uint16_t record_type = 0;
    std::uint16_t record_length = 0;  ///< bytes after the header; unused for area blocks
};

/// The area header that follows the record header of an area block.
struct StatAreaHeader {
    static constexpr std::size_t size = area_header_layout::size;
    static constexpr std::size_t name_field_size = area_header_layout::name_size;
    std::array<char, name_field_size> name_field{};
    std::size_t name_length = 0;  ///< up to the first zero byte of the field
    std::uint32_t msgs_in = 0;
    std::uint32_t bytes_in = 0;
    std::uint16_t node_count = 0;
    std::uint16_t area_type = 0;

    std::string_view name() const { return {name_field.data(), name_length}; }
};

/// One of the node_count records that follow an area header.
struct StatNodeRecord {
    static constexpr std::size_t size = node_record_layout::size;
    NodeAddress address;
    std::uint32_t msgs_out = 0;
    std::uint32_t bytes_out = 0;
};

// The header and node decoders run for every record, so they are inline.
inline StatRecordHeader decode_record_header(const std::uint8_t* bytes) {
    return {read_le16(bytes + record_header_layout::record_type),
            read_le16(bytes + record_header_layout::record_length)};
}

StatAreaHeader decode_area_header(const std::uint8_t* bytes);

inline StatNodeRecord decode_node_record(const std::uint8_t* bytes) {
    StatNodeRecord record;
    namespace at = node_record_layout;
    record.address = {read_le16(bytes + at::zone), read_le16(bytes + at::net),
                      read_le16(bytes + at::node), read_le16(bytes + at::point)};
    record.msgs_out = read_le32(bytes + at::msgs_out);
    record.bytes_out = read_le32(bytes + at::bytes_out);
    return record;
}

}  // namespace tarnwick
