/*
 * Checks an area tag, an origin text and a sender name against the room and the characters a
 * message allows them. Each check returns one line saying what is wrong, or an empty string when
 * the text passes.
 */
#include "post/limits.hpp"

#include <algorithm>

#include "post/packet.hpp"

namespace tarnwick {
namespace {

bool is_control(char c) {
    // Where char is signed, a byte from 0x80 up is negative, and without the cast it would count
    // as a control code.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string area_problem(std::string_view area) {
    const auto printable = [](char c) { return c > ' ' && c < '\x7F'; };
    if (area.empty() || area.size() > area_room || !std::ranges::all_of(area, printable)) {
        return "invalid area '" + std::string(area) + "' (1 to " + std::to_string(area_room) +
               " printable ASCII characters, no space)";
    }
    return {};
}

std::string origin_problem(std::string_view text, const NodeAddress& hub) {
    if (std::ranges::any_of(text, is_control)) return "the origin text holds a control code";
    // Counted in bytes: beside the 14 fixed ones, an address of 10 characters leaves 55 for the
    // text.
    const std::size_t width = text.size() + format_address(hub).size() + 14;  // " * Origin: " " ()"
    if (width > origin_line_room) {
        return "the origin line would be " + std::to_string(width) + " columns wide (at most " +
               std::to_string(origin_line_room) + ")";
    }
    return {};
}

std::string from_name_problem(std::string_view name) {
    if (name.empty() || name.size() > name_room || std::ranges::any_of(name, is_control)) {
        return "invalid sender name '" + std::string(name) + "' (1 to " +
               std::to_string(name_room) + " bytes, no control codes)";
    }
    return {};
}

}  // namespace tarnwick
