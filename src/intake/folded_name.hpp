#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tarnwick {

/// An area name with only a..z folded to A..Z, held in place so that the
/// lookup compares names without touching any other memory. 32 bytes with
/// no padding, compared and folded whole, a word at a time.
struct FoldedName {
    static constexpr std::size_t capacity = 30;  ///< a statistics file's name field

    std::array<char, capacity> bytes{};  ///< zero after the name
    std::uint8_t length = 0;
    std::uint8_t unused = 0;  ///< always 0, so that the whole can be compared

    /// Throws std::length_error for a name longer than `capacity`.
    explicit FoldedName(std::string_view name);
    /// The name in the first `name_length` bytes of `field`, which holds
    /// `capacity` bytes with zeros after the name (a decoded area header's):
    /// copied in one fixed-size copy.
    FoldedName(const std::array<char, capacity>& field, std::size_t name_length);
    FoldedName() = default;

    std::string_view view() const { return {bytes.data(), length}; }
    friend bool operator==(const FoldedName& a, const FoldedName& b) {
        return std::memcmp(&a, &b, sizeof(FoldedName)) == 0;
    }

  private:
    void fold();
};

static_assert(sizeof(FoldedName) == 32, "a folded name is compared and folded as four words");

}  // namespace tarnwick
