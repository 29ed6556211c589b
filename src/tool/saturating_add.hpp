#pragma once

#include <cstdint>
#include <limits>

namespace tarnwick {

/// Adds `amount` to `sum`, or holds `sum` at the largest 64-bit value where
/// the true sum would not fit. True when it did: the caller reports the count
/// as overflowed rather than let it wrap to a small, wrong figure.
inline bool saturating_add(std::uint64_t& sum, std::uint64_t amount) {
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    if (amount > most - sum) {
        sum = most;
        return true;
    }
    sum += amount;
    return false;
}

}  // namespace tarnwick
