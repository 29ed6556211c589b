#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "format/node_address.hpp"

namespace tarnwick {

/// The parts an address text gives, read by the address grammar: the forms
/// [zone:][net/]node[.point], [zone:]net/ and .point, with plain digits of at
/// most 65535 in each part. A part the text does not give is empty.
struct AddressParts {
    std::optional<std::uint16_t> zone;
    std::optional<std::uint16_t> net;
    std::optional<std::uint16_t> node;
    std::optional<std::uint16_t> point;
    bool point_mark = false;  ///< a '.' was written, with or without a point after it
};

/// The parts of `text` when the whole text is in the grammar; nothing when
/// any character is outside it (a second colon, a letter, a wildcard, a sign,
/// a number past 16 bits).
std::optional<AddressParts> address_parts(std::string_view text);

/// Whether parse_address reads every character of `text`: whether it is in
/// the grammar. Text that is not leaves characters unread, and the parse
/// gives an address the text did not mean.
bool parses_whole(std::string_view text);

/// zone:net/node or zone:net/node.point, every part given, as the options
/// that name one address take it; nothing for any other text.
std::optional<NodeAddress> full_address(std::string_view text);

}  // namespace tarnwick
