#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarnwick {

/// A FidoNet node address: zone:net/node.point; point 0 is the node itself.
struct NodeAddress {
    std::uint16_t zone = 0;
    std::uint16_t net = 0;
    std::uint16_t node = 0;
    std::uint16_t point = 0;

    friend bool operator==(const NodeAddress&, const NodeAddress&) = default;
};

/// Room for the longest address text, "65535:65535/65535.65535".
inline constexpr std::size_t address_room = 23;

/// Writes the address text, "zone:net/node" with ".point" when the point is
/// not 0, at `first`, which has address_room bytes; returns its end.
char* address_chars(char* first, const NodeAddress& address);

/// The address text as a string.
std::string format_address(const NodeAddress& address);

/// The address as one 64-bit key, for hashing.
constexpr std::uint64_t address_key(const NodeAddress& a) {
    return std::uint64_t{a.zone} << 48 | std::uint64_t{a.net} << 32 | std::uint64_t{a.node} << 16 |
           std::uint64_t{a.point};
}

}  // namespace tarnwick
