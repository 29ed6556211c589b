/*
 * Writes addresses as decimal text into the caller's buffer, with no terminating zero; the string
 * form runs the same routine on a stack buffer.
 */
#include "format/node_address.hpp"

#include <charconv>

namespace tarnwick {
namespace {

// One part of an address: at most five digits.
char* address_part(char* first, std::uint16_t part) {
    // The largest part, 65535, has five digits, so the conversion cannot run out of room.
    return std::to_chars(first, first + 5, part).ptr;
}

}  // namespace

char* address_chars(char* first, const NodeAddress& address) {
    char* p = address_part(first, address.zone);
    *p++ = ':';
    p = address_part(p, address.net);
    *p++ = '/';
    p = address_part(p, address.node);
    if (address.point == 0) return p;
    *p++ = '.';
    return address_part(p, address.point);
}

std::string format_address(const NodeAddress& address) {
    char text[address_room];
    return std::string(text, address_chars(text, address));
}

}  // namespace tarnwick
