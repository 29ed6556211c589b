#include "intake/position_index.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tarnwick {
namespace {

// Keys kept beside the index, as the tables keep their records.
struct Keyed {
    std::vector<std::uint64_t> keys;
    PositionIndex index;

    std::uint32_t find(std::uint64_t key, std::uint64_t hash) const {
        return index.find(hash, [&](std::uint32_t i) { return keys[i] == key; });
    }
    void add(std::uint64_t key, std::uint64_t hash) {
        index.add(hash, static_cast<std::uint32_t>(keys.size()));
        keys.push_back(key);
    }
};

TEST(PositionIndex, EmptyFindsNothing) {
    const PositionIndex index;
    EXPECT_EQ(index.find(42, [](std::uint32_t) { return true; }), PositionIndex::none);
    EXPECT_EQ(index.size(), 0u);
}

TEST(PositionIndex, FindsEveryPositionThroughGrowth) {
    Keyed table;
    for (std::uint64_t key = 0; key < 5000; ++key) {
        ASSERT_EQ(table.find(key * 7919, key * 7919), PositionIndex::none);
        table.add(key * 7919, key * 7919);
    }
    EXPECT_EQ(table.index.size(), 5000u);
    for (std::uint64_t key = 0; key < 5000; ++key) {
        EXPECT_EQ(table.find(key * 7919, key * 7919), key);
    }
    EXPECT_EQ(table.find(3, 3), PositionIndex::none);
}

// Equal hashes and equal tags must still tell the records apart.
TEST(PositionIndex, KeysOfOneHashAreToldApartByTheirRecords) {
    Keyed table;
    for (std::uint64_t key = 0; key < 100; ++key) table.add(key, 12345);
    for (std::uint64_t key = 0; key < 100; ++key) EXPECT_EQ(table.find(key, 12345), key);
    EXPECT_EQ(table.find(100, 12345), PositionIndex::none);
}

TEST(PositionIndex, ReserveKeepsWhatIsThere) {
    Keyed table;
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
