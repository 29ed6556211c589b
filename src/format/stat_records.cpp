#include "format/stat_records.hpp"

#include <cstring>

namespace tarnwick {

// The whole field in one fixed-size copy, then zeros from its first zero on.
StatAreaHeader decode_area_header(const std::uint8_t* bytes) {
    namespace at = area_header_layout;
    StatAreaHeader header;
    char* const name = header.name_field.data();
    std::memcpy(name, bytes + at::name, at::name_size);
    const void* const first_zero = std::memchr(name, 0, at::name_size);
    header.name_length =
        first_zero == nullptr
            ? at::name_size
            : static_cast<std::size_t>(static_cast<const char*>(first_zero) - name);
    std::memset(name + header.name_length, 0, at::name_size - header.name_length);
    header.msgs_in = read_le32(bytes + at::msgs_in);
    header.bytes_in = read_le32(bytes + at::bytes_in);
    header.node_count = read_le16(bytes + at::node_count);
    header.area_type = read_le16(bytes + at::area_type);
    return header;
}

}  // namespace tarnwick
