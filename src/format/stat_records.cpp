#include "format/stat_records.hpp"

#include <algorithm>

namespace tarnwick {

StatAreaHeader decode_area_header(const std::uint8_t* bytes) {
    StatAreaHeader header;
    const std::uint8_t* name_end = bytes + StatAreaHeader::name_field_size;
    const std::uint8_t* first_zero = std::find(bytes, name_end, std::uint8_t{0});
    header.name_length = static_cast<std::size_t>(first_zero - bytes);
    std::transform(bytes, first_zero, header.name_field.begin(),
                   [](std::uint8_t b) { return static_cast<char>(b); });
    header.msgs_in = read_le32(bytes + 30);
    header.bytes_in = read_le32(bytes + 34);
    header.node_count = read_le16(bytes + 38);
    header.area_type = read_le16(bytes + 40);
    return header;
}

}  // namespace tarnwick
