/*
 * Checks what a user typed for a message before it is written, and converts it to the message's
 * charset. The checks return one line describing the first problem found, or an empty string when
 * the text will do. posted_text gives no such answer, so posted_text_problem has to come first.
 */
#include "post/limits.hpp"

#include <algorithm>

#include "post/packet.hpp"
#include "tool/typed_text.hpp"

namespace tarnwick {

std::string area_problem(std::string_view area) {
    // Bytes above 0x7F fail whether char is signed or not: as negative values they miss the first
    // test, as large ones the second.
    const auto printable = [](char c) { return c > ' ' && c < '\x7F'; };
    // all_of is true for an empty range, so emptiness needs its own test.
    if (area.empty() || area.size() > area_room || !std::ranges::all_of(area, printable)) {
        return "invalid area '" + std::string(area) + "' (1 to " + std::to_string(area_room) +
               " printable ASCII characters, no space)";
    }
    return {};
}

std::string origin_problem(std::string_view text, const NodeAddress& hub) {
    if (const std::string problem = typed_text_problem(text); !problem.empty()) {
        return "invalid origin text: " + problem;
    }
    // " * Origin: " and " ()" around the text and the address
    const std::size_t width = character_count(text) + format_address(hub).size() + 14;
    // 14 is 11 columns before the text and 3 around the address, so text and address may share 65:
    // 57 characters with 2:5020/1.
    if (width > origin_line_room) {
        return "the origin line would be " + std::to_string(width) + " columns wide (at most " +
               std::to_string(origin_line_room) + ")";
    }
    return {};
}

std::string from_name_problem(std::string_view name) {
    if (name.empty() || character_count(name) > name_room || !typed_text_problem(name).empty()) {
        return "invalid sender name '" + std::string(name) + "' (1 to " +
               std::to_string(name_room) + " characters, no control codes)";
    }
    return {};
}

std::string posted_text_problem(std::string_view what, std::string_view text, Charset charset,
                                std::size_t room) {
    const CharsetText written = from_utf8(text, charset);
    if (written.unheld) {
        return std::string(what) + " holds " + character_named(*written.unheld) +
               ", which --charset=" + std::string(charset_name(charset)) + " cannot write";
    }
    // Counted after conversion: an é typed as two UTF-8 bytes takes one in Latin-1. Exactly `room`
    // bytes still fit.
    if (written.bytes.size() > room) {
        return std::string(what) + " takes " + std::to_string(written.bytes.size()) +
               " bytes in --charset=" + std::string(charset_name(charset)) + " (at most " +
               std::to_string(room) + ")";
    }
    return {};
}

std::string posted_text(std::string_view text, Charset charset) {
    return from_utf8(text, charset).bytes;
}

}  // namespace tarnwick
