#pragma once

#include <cstdint>

namespace tarnwick {

/// Adds a counter to a sum of counters. Every sum the report computes goes
/// through here, so that how a sum past 64 bits behaves is decided once.
inline void add_count(std::uint64_t& sum, std::uint64_t value) { sum += value; }

}  // namespace tarnwick
