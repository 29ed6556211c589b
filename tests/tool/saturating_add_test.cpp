/*
 * Checks that saturating_add stores the sum in its first argument, stops at the 64-bit maximum and
 * returns whether it had to.
 */
#include "tool/saturating_add.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarnwick {
namespace {

constexpr std::uint64_t most = UINT64_MAX;

struct AddCase {
    std::uint64_t sum;
    std::uint64_t amount;
    std::uint64_t result;
    // The expected return value: true only if the exact sum is beyond the maximum, so most - 1
    // plus 1 gives false.
    bool held;
};

class SaturatingAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(SaturatingAdd, ReachesTheMaximumExactlyAndHoldsThereBeyondIt) {
    std::uint64_t sum = GetParam().sum;
    EXPECT_EQ(saturating_add(sum, GetParam().amount), GetParam().held);
    EXPECT_EQ(sum, GetParam().result);
}

// The row with 4294967296 passes the maximum by just one; the last would wrap round to 0 in plain
// addition.
INSTANTIATE_TEST_SUITE_P(
    Edges, SaturatingAdd,
    ::testing::Values(AddCase{0, 0, 0, false}, AddCase{2, 3, 5, false},
                      AddCase{most - 1, 1, most, false}, AddCase{most, 0, most, false},
                      AddCase{0, most, most, false}, AddCase{most, 1, most, true},
                      AddCase{1, most, most, true},
                      AddCase{most - 4294967295u, 4294967296u, most, true},
                      AddCase{most, most, most, true},
                      AddCase{std::uint64_t{1} << 63, std::uint64_t{1} << 63, most, true}));

}  // namespace
}  // namespace tarnwick
