/*
 * Reads addresses leniently and writes them back as text. The parser moves a cursor past the zone
 * and then the net, and reads node and point from what remains; a part whose mark is absent is
 * left as the caller set it. A null cursor means the text ended after a mark, and the later parts
 * stay untouched.
 */
#include "config/node_address.hpp"

#include <cstdio>
#include <cstring>

namespace tarnwick {
namespace {

bool is_delimiter(char c, const char* delimiters) {
    // strchr also finds the terminator, so without the first test the skipping loop in nth_field
    // would run past the end of the text.
    return c != '\0' && std::strchr(delimiters, c) != nullptr;
}

bool is_number_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A signed decimal number in the manner of atoi, but accumulated in 32 bits
// with wrap-around so that any digit string is defined; the caller keeps the
// low 16 bits.
std::uint16_t read_number(const char* p) {
    while (is_number_space(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    std::uint32_t value = 0;
    for (; is_digit(*p); ++p) value = value * 10u + static_cast<std::uint32_t>(*p - '0');
    // Wraps modulo 2^32, so "-1" comes out as 65535 once cut to 16 bits.
    if (negative) value = 0u - value;
    return static_cast<std::uint16_t>(value);
}

}  // namespace

const char* nth_field(const char* text, const char* delimiters, int n) {
    if (n <= 0) return nullptr;
    const char* p = text;
    while (is_delimiter(*p, delimiters)) ++p;
    if (*p == '\0') return nullptr;
    int field = 1;
    if (field == n) return p;
    for (; *p != '\0'; ++p) {
        if (!is_delimiter(*p, delimiters)) continue;
        const char next = p[1];
        // A field is counted where a delimiter is followed by an ordinary character, so a run of
        // delimiters counts once: field 2 of "2::250" is "250".
        if (next != '\0' && !is_delimiter(next, delimiters) && ++field == n) return p + 1;
    }
    return nullptr;
}

void parse_address(const char* text, std::uint16_t& zone, std::uint16_t& net, std::uint16_t& node,
                   std::uint16_t& point) {
    const char* cursor = text;
    if (std::strchr(text, ':') != nullptr) {
        zone = read_number(text);
        cursor = nth_field(text, ":", 2);
    }
    if (cursor != nullptr && *cursor != '\0' && std::strchr(text, '/') != nullptr) {
        net = read_number(cursor);
        cursor = nth_field(cursor, "/", 2);
    }
    if (cursor == nullptr) return;
    // A text such as ".5" gives just a point, so the node keeps its earlier value.
    if (*cursor != '\0' && text[0] != '.') node = read_number(cursor);
    while (is_digit(*cursor)) ++cursor;
    // A bare trailing dot sets the point to 0, whereas no dot at all keeps the caller's point.
    if (*cursor == '.') point = cursor[1] != '\0' ? read_number(cursor + 1) : 0;
}

void parse_address(const char* text, NodeAddress& address) {
    parse_address(text, address.zone, address.net, address.node, address.point);
}

std::string format_address(const NodeAddress& address) {
    // The longest form, "65535:65535/65535.65535", takes 23 characters and a terminator.
    char buffer[32];
    int length = 0;
    if (address.point == 0) {
        length = std::snprintf(buffer, sizeof buffer, "%u:%u/%u", unsigned{address.zone},
                               unsigned{address.net}, unsigned{address.node});
    } else {
        length =
            std::snprintf(buffer, sizeof buffer, "%u:%u/%u.%u", unsigned{address.zone},
                          unsigned{address.net}, unsigned{address.node}, unsigned{address.point});
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace tarnwick
