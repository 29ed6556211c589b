#include "render/address_texts.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

std::string text_of(AddressTexts& texts, const NodeAddress& address) {
    const FormattedAddress text = texts.text(address);
    return std::string(text.chars, text.size);
}

NodeAddress address_of_bits(std::uint64_t bits) { return std::bit_cast<NodeAddress>(bits); }

// Far more addresses than the table keeps, asked for over and over in a
// changing order: each text is the address's own, whether it was kept,
// dropped when the table grew or never found room.
TEST(AddressTexts, GiveEachAddressItsOwnTextThroughGrowthAndWhenFull) {
    AddressTexts texts;
    std::vector<NodeAddress> addresses;
    for (std::uint32_t i = 0; i < 40000; ++i) {
        addresses.push_back({static_cast<std::uint16_t>(i % 7), static_cast<std::uint16_t>(i),
                             static_cast<std::uint16_t>(i * 31),
                             static_cast<std::uint16_t>(i % 3)});
    }
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            const NodeAddress& a =
                addresses[(i * 7919 + static_cast<std::size_t>(round)) % addresses.size()];
            ASSERT_EQ(text_of(texts, a), format_address(a)) << i;
        }
    }
    const NodeAddress widest{65535, 65535, 65535, 65535};
    EXPECT_EQ(text_of(texts, widest), "65535:65535/65535.65535");
}

// Addresses made to share one first slot fill their few probes; the rest
// find no room and are formatted each time, alternately with those kept.
TEST(AddressTexts, AddressesOfOneSlotPastTheProbesAreFormattedEachTime) {
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t inverse = multiplier;
    for (int i = 0; i < 5; ++i) inverse *= 2 - multiplier * inverse;
    AddressTexts texts;
    std::vector<NodeAddress> crowd;
    // Products that differ only in their low bits pick the same first slot
    // in any table of up to 2^40 entries.
    for (std::uint64_t low = 1; low <= 40; ++low) {
        crowd.push_back(address_of_bits(((std::uint64_t{0x5A5A5A} << 40) | low) * inverse));
    }
    for (int round = 0; round < 2; ++round) {
        for (const NodeAddress& a : crowd) ASSERT_EQ(text_of(texts, a), format_address(a));
    }
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const NodeAddress& kept = crowd[i % 4];
        ASSERT_EQ(text_of(texts, crowd[crowd.size() - 1 - i]),
                  format_address(crowd[crowd.size() - 1 - i]));
        ASSERT_EQ(text_of(texts, kept), format_address(kept));
    }
}

}  // namespace
}  // namespace tarnwick
