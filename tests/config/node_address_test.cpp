#include "config/node_address.hpp"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(FormatAddress, LeavesOutPointZero) {
    EXPECT_EQ(format_address({2, 250, 101, 0}), "2:250/101");
    EXPECT_EQ(format_address({2, 250, 101, 5}), "2:250/101.5");
    EXPECT_EQ(format_address({0, 250, 101, 0}), "0:250/101");
    EXPECT_EQ(format_address({65535, 65535, 65535, 65535}), "65535:65535/65535.65535");
}

}  // namespace
}  // namespace tarnwick
