#include "config/address_shape.hpp"

#include <charconv>

namespace tarnwick {
namespace {

// Takes a part of digits worth at most 65535 from the front of `text`.
std::optional<std::uint16_t> take_part(std::string_view& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto length = static_cast<std::size_t>(end - text.data());
    // from_chars takes no blank or sign for an unsigned value. 65536 still fits the 32 bits and is
    // stopped by the comparison; a value past 32 bits sets the error.
    if (error != std::errc{} || length == 0 || value > 65535) return std::nullopt;
    text.remove_prefix(length);
    return static_cast<std::uint16_t>(value);
}

// Takes "part" followed by `mark` into `part` when the text holds that mark.
bool take_part_before(std::string_view& text, char mark, std::optional<std::uint16_t>& part) {
    if (text.find(mark) == std::string_view::npos) return true;
    part = take_part(text);
    if (!part || text.empty() || text.front() != mark) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<AddressParts> address_parts(std::string_view text) {
    AddressParts parts;
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    if (!take_part_before(text, ':', parts.zone) || !take_part_before(text, '/', parts.net)) {
        return std::nullopt;
    }
    if (text.empty()) return parts;  // "2:250/" and the like
    if (text.front() == '.') {
        // A point comes alone or after a node: after a zone or a net the
        // parser reads a node of 0 from "2:.5" and "250/.5".
        if (parts.zone || parts.net) return std::nullopt;
    } else if (!(parts.node = take_part(text))) {
        return std::nullopt;
    }
    if (text.empty()) return parts;
    if (text.front() != '.') return std::nullopt;
    text.remove_prefix(1);
    parts.point_mark = true;
    if (text.empty()) return parts;
    parts.point = take_part(text);
    if (!parts.point || !text.empty()) return std::nullopt;
    return parts;
}

bool parses_whole(std::string_view text) { return address_parts(text).has_value(); }

std::optional<NodeAddress> full_address(std::string_view text) {
    const std::optional<AddressParts> parts = address_parts(text);
    if (!parts || !parts->zone || !parts->net || !parts->node) return std::nullopt;
    if (parts->point_mark && !parts->point) return std::nullopt;  // "2:250/101." names no point
    return NodeAddress{*parts->zone, *parts->net, *parts->node, parts->point.value_or(0)};
}

}  // namespace tarnwick
