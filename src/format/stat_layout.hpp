#pragma once

// Where each field of a statistics file's records lies, as
// docs/stat-file-format.md lays them out: the decoders read at these offsets
// and the writer stores at them, so the two cannot drift apart.

#include <cstddef>
#include <cstdint>

namespace tarnwick {

/// Record type of an area block; every other type is skipped by its length.
inline constexpr std::uint16_t area_block_type = 2;

/// The 4 bytes that begin every record.
namespace record_header_layout {
inline constexpr std::size_t size = 4;
inline constexpr std::size_t record_type = 0;
inline constexpr std::size_t record_length = 2;
}  // namespace record_header_layout

/// The area header that follows an area block's record header; offsets from
/// its own start.
namespace area_header_layout {
inline constexpr std::size_t size = 42;
inline constexpr std::size_t name = 0;
inline constexpr std::size_t name_size = 30;
inline constexpr std::size_t msgs_in = 30;
inline constexpr std::size_t bytes_in = 34;
inline constexpr std::size_t node_count = 38;
inline constexpr std::size_t area_type = 40;
}  // namespace area_header_layout

/// One of the node_count records that follow an area header.
namespace node_record_layout {
inline constexpr std::size_t size = 16;
inline constexpr std::size_t zone = 0;
inline constexpr std::size_t net = 2;
inline constexpr std::size_t node = 4;
inline constexpr std::size_t point = 6;
inline constexpr std::size_t msgs_out = 8;
inline constexpr std::size_t bytes_out = 12;
}  // namespace node_record_layout

// The fields follow one another without a gap and fill their record exactly.
static_assert(record_header_layout::record_type + 2 == record_header_layout::record_length);
static_assert(record_header_layout::record_length + 2 == record_header_layout::size);
static_assert(area_header_layout::name + area_header_layout::name_size ==
              area_header_layout::msgs_in);
static_assert(area_header_layout::msgs_in + 4 == area_header_layout::bytes_in);
static_assert(area_header_layout::bytes_in + 4 == area_header_layout::node_count);
static_assert(area_header_layout::node_count + 2 == area_header_layout::area_type);
static_assert(area_header_layout::area_type + 2 == area_header_layout::size);
static_assert(node_record_layout::zone + 2 == node_record_layout::net);
static_assert(node_record_layout::net + 2 == node_record_layout::node);
static_assert(node_record_layout::node + 2 == node_record_layout::point);
static_assert(node_record_layout::point + 2 == node_record_layout::msgs_out);
static_assert(node_record_layout::msgs_out + 4 == node_record_layout::bytes_out);
static_assert(node_record_layout::bytes_out + 4 == node_record_layout::size);

/// The record_length writers give an area block: the bytes after its record
/// header, kept to the field's low 16 bits past 4,093 nodes. Readers go by
/// node_count instead.
constexpr std::uint16_t area_block_length(std::uint16_t node_count) {
    const std::size_t length = area_header_layout::size + node_record_layout::size * node_count;
    return static_cast<std::uint16_t>(length & 0xFFFF);
}

}  // namespace tarnwick
