#pragma once

#include <cstdint>

#include "format/node_address.hpp"

namespace tarnwick {

// The address text of the configuration file; how an address is written
// lives with NodeAddress.

/// Returns the start of the n-th field (counted from 1) of `text`, fields being
/// maximal runs of characters not in `delimiters`; null when there is none.
const char* nth_field(const char* text, const char* delimiters, int n);

/// Updates the parts of an address that `text` gives; every other part keeps
/// the value the caller put there. Never fails: odd text sets what it sets.
void parse_address(const char* text, std::uint16_t& zone, std::uint16_t& net, std::uint16_t& node,
                   std::uint16_t& point);

/// Convenience form of parse_address for a whole NodeAddress.
void parse_address(const char* text, NodeAddress& address);

}  // namespace tarnwick
