/*
 * Walks text one UTF-8 sequence at a time and describes the first problem it meets, with one
 * control-character test shared by that scan and by the naming of a single character.
 */
#include "tool/typed_text.hpp"

#include "tool/charset.hpp"

namespace tarnwick {
namespace {

std::string byte_number(char c) {
    // Where char is signed, byte 255 is -1; without the inner cast it would print as a huge
    // number.
    return std::to_string(static_cast<unsigned>(static_cast<unsigned char>(c)));
}

bool is_control(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

// "U+" and at least four upper-case hex digits.
std::string code_point_number(char32_t point) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    // The size test pads with zeros: 0x85 gives "0085", while 0x1F600 runs on to five digits.
    for (; point != 0 || hex.size() < 4; point >>= 4) hex.insert(hex.begin(), digits[point & 0xF]);
    return "U+" + hex;
}

}  // namespace

std::string typed_text_problem(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = utf8_sequence_length(text);
        // Must come before the decoding and the step forward: a length of 0 would remove nothing
        // and the loop would never end.
        if (length == 0) return "it is not UTF-8 (byte " + byte_number(text.front()) + ")";
        const char32_t point = code_points(text.substr(0, length), Charset::utf8).front();
        if (length == 1 && is_control(point)) {
            return "it holds a control character (byte " + byte_number(text.front()) + ")";
        }
        if (is_control(point)) {
            return "it holds a control character (" + code_point_number(point) + ")";
        }
        text.remove_prefix(length);
    }
    return {};
}

std::size_t character_count(std::string_view text) {
    return code_points(text, Charset::utf8).size();
}

std::string character_named(char32_t point) {
    if (is_control(point)) return code_point_number(point);
    std::string quoted = code_point_number(point) + " '";
    append_utf8(quoted, point);
    return quoted + "'";
}

}  // namespace tarnwick
