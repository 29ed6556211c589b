#include "intake/dense_index.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tarnwick {
namespace {

// Keys kept beside the index, as an area keeps its nodes: the index holds
// their positions, and hash(key) places them again when it grows.
template <typename Index>
struct Keyed {
    std::vector<std::uint64_t> keys;
    std::uint64_t (*hash)(std::uint64_t) = [](std::uint64_t key) { return key; };
    Index index;

    std::uint32_t find(std::uint64_t key) const {
        return index.find(hash(key), [&](std::uint32_t i) { return keys[i] == key; });
    }
    void add(std::uint64_t key) {
        index.make_room(keys.size() + 1, [&](std::uint32_t i) { return hash(keys[i]); });
        index.add(hash(key));
        keys.push_back(key);
    }
};

// A multiplicative hash: it spreads keys over the top bits, where the first
// slot comes from.
std::uint64_t spread(std::uint64_t key) { return key * std::uint64_t{0x9E3779B97F4A7C15}; }

template <typename Index>
class DenseIndexTest : public testing::Test {};
using SlotWidths = testing::Types<DenseIndex<std::uint16_t>, DenseIndex<std::uint32_t>>;
TYPED_TEST_SUITE(DenseIndexTest, SlotWidths);

TYPED_TEST(DenseIndexTest, EmptyFindsNothing) {
    const TypeParam index;
    EXPECT_EQ(index.find(42, [](std::uint32_t) { return true; }), TypeParam::none);
    EXPECT_EQ(index.size(), 0u);
}

TYPED_TEST(DenseIndexTest, FindsEveryPositionThroughGrowth) {
    Keyed<TypeParam> table;
    table.hash = spread;
    for (std::uint64_t key = 0; key < 5000; ++key) {
        ASSERT_EQ(table.find(key * 7919), TypeParam::none);
        table.add(key * 7919);
    }
    EXPECT_EQ(table.index.size(), 5000u);
    for (std::uint64_t key = 0; key < 5000; ++key) EXPECT_EQ(table.find(key * 7919), key);
    EXPECT_EQ(table.find(3), TypeParam::none);
}

// One hash for every key: one probe run, walked to its end and around the
// end of the table, the records telling the keys apart.
TYPED_TEST(DenseIndexTest, KeysOfOneHashAreToldApartByTheirRecords) {
    Keyed<TypeParam> table;
    table.hash = [](std::uint64_t) { return ~std::uint64_t{0}; };
    for (std::uint64_t key = 0; key < 100; ++key) table.add(key);
    for (std::uint64_t key = 0; key < 100; ++key) EXPECT_EQ(table.find(key), key);
    EXPECT_EQ(table.find(100), TypeParam::none);
}

// Room made once for many keeps what is there and needs no growth later.
TYPED_TEST(DenseIndexTest, RoomMadeAheadKeepsWhatIsThere) {
    Keyed<TypeParam> table;
    for (std::uint64_t key = 0; key < 20; ++key) table.add(key << 40);
    table.index.make_room(4000, [&](std::uint32_t i) { return table.keys[i]; });
    for (std::uint64_t key = 20; key < 4000; ++key) table.add(key << 40);
    for (std::uint64_t key = 0; key < 4000; ++key) EXPECT_EQ(table.find(key << 40), key);
}

// 16-bit slots number every position up to their last: the position 65,533
// is held as 65,534, and only the largest value is never stored.
TEST(DenseIndex, NarrowSlotsNumberTheirLastPosition) {
    Keyed<DenseIndex<std::uint16_t>> table;
    table.hash = spread;
    for (std::uint64_t key = 0; key < DenseIndex<std::uint16_t>::most; ++key) table.add(key);
    EXPECT_EQ(table.find(DenseIndex<std::uint16_t>::most - 1), 65533u);
    EXPECT_EQ(table.find(0), 0u);
    EXPECT_EQ(table.find(DenseIndex<std::uint16_t>::most), DenseIndex<std::uint16_t>::none);
}

}  // namespace
}  // namespace tarnwick
