/*
 * Decodes an area header into a struct that owns its copy of the name, so the source bytes may go
 * afterwards.
 */
#include "format/stat_records.hpp"

#include <algorithm>

namespace tarnwick {

StatAreaHeader decode_area_header(const std::uint8_t* bytes) {
    namespace at = area_header_layout;
    StatAreaHeader header;
    const std::uint8_t* name = bytes + at::name;
    // A name that fills the field has no zero byte; the search then ends at the field's end and
    // the length is 30.
    const std::uint8_t* first_zero = std::find(name, name + at::name_size, std::uint8_t{0});
    header.name_length = static_cast<std::size_t>(first_zero - name);
    std::transform(name, first_zero, header.name_field.begin(),
                   [](std::uint8_t b) { return static_cast<char>(b); });
    header.msgs_in = read_le32(bytes + at::msgs_in);
    header.bytes_in = read_le32(bytes + at::bytes_in);
    header.node_count = read_le16(bytes + at::node_count);
    header.area_type = read_le16(bytes + at::area_type);
    return header;
}

}  // namespace tarnwick
