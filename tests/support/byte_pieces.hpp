#pragma once

// Statistics-file bytes cut short and put together, for tests that build a
// damaged or composite file from StatWriter's pieces.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick::testing {

/// The first `length` bytes of `bytes`.
inline std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

/// `a` followed by `b`. Brought in with `using testing::operator+;`: the
/// vector's own namespace is std, so argument lookup would not find it.
inline std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a,
                                           const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace tarnwick::testing
