#include "intake/chunked_slots.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace tarnwick {
namespace {

// Over several chunks of four, elements keep their place and their values,
// are found by position, and are walked from the last to the first; one
// dropped from the end leaves its place to the next.
TEST(ChunkedSlots, KeepEveryElementInPlaceAcrossChunks) {
    std::pmr::monotonic_buffer_resource arena;
    ChunkedSlots<std::size_t, 2> slots(&arena);
    std::vector<const std::size_t*> places;
    for (std::size_t i = 0; i < 19; ++i) {
        std::size_t& slot = slots.emplace_back();
        EXPECT_EQ(slot, 0u);
        slot = i * 10;
        places.push_back(&slot);
    }
    slots.pop_back();
    EXPECT_EQ(&slots.emplace_back(), places.back());
    slots[18] = 180;
    ASSERT_EQ(slots.size(), 19u);
    std::size_t expected = 19;
    for (auto at = slots.rbegin(); at != slots.rend(); ++at) {
        --expected;
        EXPECT_EQ(&*at, places[expected]);
        EXPECT_EQ(*at, expected * 10);
    }
    EXPECT_EQ(expected, 0u);
    const ChunkedSlots<std::size_t, 2>& read_only = slots;
    EXPECT_EQ(read_only[7], 70u);
}

}  // namespace
}  // namespace tarnwick
