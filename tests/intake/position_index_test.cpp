#include "intake/position_index.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tarnwick {
namespace {

// Keys kept beside the index, as the tables keep their records.
template <typename Index>
struct Keyed {
    std::vector<std::uint64_t> keys;
    Index index;

    std::uint32_t find(std::uint64_t key, std::uint64_t hash) const {
        return index.find(hash, [&](std::uint32_t i) { return keys[i] == key; });
    }
    void add(std::uint64_t key, std::uint64_t hash) {
        index.add(hash, static_cast<std::uint32_t>(keys.size()));
        keys.push_back(key);
    }
};

// Both tag widths behave alike wherever a record confirms the hit.
template <typename Index>
class PositionIndexTest : public testing::Test {};
using TagWidths = testing::Types<PositionIndex, HashPositionIndex>;
TYPED_TEST_SUITE(PositionIndexTest, TagWidths);

TYPED_TEST(PositionIndexTest, EmptyFindsNothing) {
    const TypeParam index;
    EXPECT_EQ(index.find(42, [](std::uint32_t) { return true; }), TypeParam::none);
    EXPECT_EQ(index.size(), 0u);
}

TYPED_TEST(PositionIndexTest, FindsEveryPositionThroughGrowth) {
    Keyed<TypeParam> table;
    for (std::uint64_t key = 0; key < 5000; ++key) {
        ASSERT_EQ(table.find(key * 7919, key * 7919), TypeParam::none);
        table.add(key * 7919, key * 7919);
    }
    EXPECT_EQ(table.index.size(), 5000u);
    for (std::uint64_t key = 0; key < 5000; ++key) {
        EXPECT_EQ(table.find(key * 7919, key * 7919), key);
    }
    EXPECT_EQ(table.find(3, 3), TypeParam::none);
}

// Equal hashes and equal tags must still tell the records apart.
TYPED_TEST(PositionIndexTest, KeysOfOneHashAreToldApartByTheirRecords) {
    Keyed<TypeParam> table;
    for (std::uint64_t key = 0; key < 100; ++key) table.add(key, 12345);
    for (std::uint64_t key = 0; key < 100; ++key) EXPECT_EQ(table.find(key, 12345), key);
    EXPECT_EQ(table.find(100, 12345), TypeParam::none);
}

// The hash whose Fibonacci mix is `mixed`: the multiplier is odd, so it has
// an inverse modulo 2^64 (Newton's iteration doubles the correct bits).
std::uint64_t hash_mixing_to(std::uint64_t mixed) {
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t inverse = multiplier;
    for (int i = 0; i < 5; ++i) inverse *= 2 - multiplier * inverse;
    return mixed * inverse;
}

// Hashes that differ only below the top 32 bits of their mix share a short
// tag and a first slot: the whole hash in a slot still tells them apart,
// through growth, with no record to ask.
TEST(HashPositionIndex, FindsByTheWholeHash) {
    HashPositionIndex index;
    std::vector<std::uint64_t> hashes;
    for (std::uint64_t low = 0; low < 300; ++low) {
        hashes.push_back(hash_mixing_to((std::uint64_t{0xABCD1234} << 32) | (low * 977)));
    }
    hashes.push_back(hash_mixing_to(std::uint64_t{0x11} << 56));
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        ASSERT_EQ(index.find_by_hash(hashes[i]), HashPositionIndex::none);
        index.add(hashes[i], static_cast<std::uint32_t>(i));
    }
    for (std::size_t i = 0; i < hashes.size(); ++i) EXPECT_EQ(index.find_by_hash(hashes[i]), i);
    EXPECT_EQ(index.find_by_hash(hash_mixing_to(std::uint64_t{0xABCD1234} << 32 | 1)),
              HashPositionIndex::none);
}

TYPED_TEST(PositionIndexTest, ReserveKeepsWhatIsThere) {
    Keyed<TypeParam> table;
    for (std::uint64_t key = 0; key < 20; ++key) table.add(key, key);
    table.index.reserve(4000);
    for (std::uint64_t key = 20; key < 4000; ++key) table.add(key, key);
    for (std::uint64_t key = 0; key < 4000; ++key) EXPECT_EQ(table.find(key, key), key);
}

#if TARNWICK_ASSERTIONS
// The index's own slots say "empty" with `none`, and a position added twice
// would be found twice: both are faults of the caller, stopped where they happen.
TEST(PositionIndexDeathTest, RefusesTheEmptyMarkAndAPositionAddedTwice) {
    PositionIndex index;
    EXPECT_DEATH(index.add(1, PositionIndex::none), "the position that marks an empty slot");
    index.add(7, 3);
    EXPECT_DEATH(index.add(7, 3), "a position added twice under one hash");
}
#endif

}  // namespace
}  // namespace tarnwick
