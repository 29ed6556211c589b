#pragma once

// Statistics-file bytes cut short and put together, for tests that build a
// damaged or composite file from StatWriter's pieces, and text as bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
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

/// The bytes of `text`, as a ByteSource over memory reads them.
inline std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace tarnwick::testing
