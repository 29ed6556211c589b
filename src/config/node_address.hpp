#pragma once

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

/// Returns the start of the n-th field (counted from 1) of `text`, fields being
/// maximal runs of characters not in `delimiters`; null when there is none.
const char* nth_field(const char* text, const char* delimiters, int n);

/// Updates the parts of an address that `text` gives; every other part keeps
/// the value the caller put there. Never fails: odd text sets what it sets.
void parse_address(const char* text, std::uint16_t& zone, std::uint16_t& net, std::uint16_t& node,
                   std::uint16_t& point);

/// Convenience form of parse_address for a whole NodeAddress.
void parse_address(const char* text, NodeAddress& address);

/// "zone:net/node", with ".point" when the point is not 0.
std::string format_address(const NodeAddress& address);

/// The address as one 64-bit key, for hashing.
constexpr std::uint64_t address_key(const NodeAddress& a) {
    return std::uint64_t{a.zone} << 48 | std::uint64_t{a.net} << 32 | std::uint64_t{a.node} << 16 |
           std::uint64_t{a.point};
}

}  // namespace tarnwick
