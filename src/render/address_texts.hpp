#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/node_address.hpp"

namespace tarnwick {

/// An address's text as address_chars() writes it, where `size` bytes are
/// the text and address_room + 1 bytes can be read: a fixed-size copy.
struct FormattedAddress {
    const char* chars = nullptr;
    std::size_t size = 0;
};

/// The texts of the addresses met so far, so that the rows of a report, which
/// name the same few hundred or thousand nodes over and over, format each
/// address once. A table found by the address's bits, grown to at most a
/// megabyte; an address whose few probes find neither its text nor room is
/// formatted again each time, so no set of addresses can make a lookup long.
class AddressTexts {
  public:
    /// Valid until the next call. Inline where the first probe finds it.
    FormattedAddress text(const NodeAddress& address) {
        const std::uint64_t key = key_of(address);
        if (!entries_.empty()) {
            const Entry& entry = entries_[first_slot(key)];
            if (entry.key == key && entry.size() != 0) return {entry.chars.data(), entry.size()};
        }
        return looked_up(address);
    }

  private:
    // The text, and in the last byte its size: 0 marks an empty entry (a
    // text has five characters at least), and all 24 bytes can be copied.
    struct Entry {
        std::uint64_t key = 0;
        std::array<char, address_room + 1> chars{};

        std::size_t size() const { return static_cast<unsigned char>(chars.back()); }
    };
    static_assert(sizeof(Entry) == 32, "an entry in half a cache line");

    static constexpr std::size_t first_entries = 256;
    static constexpr std::size_t most_entries = 32768;
    static constexpr std::size_t probes = 8;

    // All four parts at once: an address is 8 bytes without padding.
    static std::uint64_t key_of(const NodeAddress& address) {
        static_assert(sizeof(NodeAddress) == sizeof(std::uint64_t));
        return std::bit_cast<std::uint64_t>(address);
    }
    // A Fibonacci product spreads the key over the top bits.
    std::size_t first_slot(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    FormattedAddress looked_up(const NodeAddress& address);
    Entry* find_or_claim(std::uint64_t key);
    void grow();
    static FormattedAddress fill(Entry& entry, const NodeAddress& address, std::uint64_t key);

    std::vector<Entry> entries_;  ///< a power of two of them, at most half in use
    std::size_t used_ = 0;
    unsigned shift_ = 64;
    Entry uncached_;  ///< the text of an address that found no room
};

}  // namespace tarnwick
