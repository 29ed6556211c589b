#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarnwick {

/// An area name with only a..z folded to A..Z, held in place so that the
/// lookup compares names without touching any other memory.
struct FoldedName {
    static constexpr std::size_t capacity = 30;  ///< a statistics file's name field

    std::array<char, capacity> bytes{};  ///< zero after the name
    std::uint8_t length = 0;

    /// Throws std::length_error for a name longer than `capacity`.
    explicit FoldedName(std::string_view name);
    FoldedName() = default;

    std::string_view view() const { return {bytes.data(), length}; }
    friend bool operator==(const FoldedName&, const FoldedName&) = default;
};

}  // namespace tarnwick
