// How a node address is written, and when two are the same.
#include "format/node_address.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

// ---------------------------------------------------------------------------
// format_address
// ---------------------------------------------------------------------------

TEST(FormatAddress, LeavesOutPointZero) {
    // A last number of 0 is dropped together with its dot, while a 0 in first place is still
    // printed, as in 0:250/101.
    EXPECT_EQ(format_address({2, 250, 101, 0}), "2:250/101");
    EXPECT_EQ(format_address({2, 250, 101, 5}), "2:250/101.5");
    EXPECT_EQ(format_address({0, 250, 101, 0}), "0:250/101");
    EXPECT_EQ(format_address({65535, 65535, 65535, 65535}), "65535:65535/65535.65535");
}

TEST(FormatAddress, PrintsUnsignedWithoutPaddingOrLeadingZeros) {
    EXPECT_EQ(format_address({0, 0, 0, 0}), "0:0/0");
    EXPECT_EQ(format_address({0, 0, 0, 1}), "0:0/0.1");
    // 32768 is the first value that a signed 16-bit number would turn negative, so a sign slipped
    // in on the way to text would show here.
    EXPECT_EQ(format_address({32768, 32767, 65535, 0}), "32768:32767/65535");
    EXPECT_EQ(format_address({1, 2, 3, 65535}), "1:2/3.65535");
    // Four numbers of five digits and three separators make 4 × 5 + 3 = 23 characters, the longest
    // text an address can have.
    EXPECT_EQ(format_address({65535, 65535, 65535, 65535}).size(), 23u);
}

TEST(FormatAddress, EachCallGivesItsOwnText) {
    const std::string first = format_address({1, 2, 3, 4});
    const std::string second = format_address({5, 6, 7, 0});
    // Checked only after the second call: if both calls shared one buffer, the first text would by
    // now read 5:6/7.
    EXPECT_EQ(first, "1:2/3.4");
    EXPECT_EQ(second, "5:6/7");
}

// ---------------------------------------------------------------------------
// Equality
// ---------------------------------------------------------------------------

TEST(AddressEquality, AllFourPartsMustBeEqual) {
    const NodeAddress a{2, 250, 101, 0};
    const NodeAddress copy = a;
    EXPECT_EQ(a, copy);
    EXPECT_NE(a, (NodeAddress{2, 250, 101, 1}));  // a point is a node of its own
    EXPECT_NE((NodeAddress{2, 250, 101, 1}), a);
    EXPECT_NE(a, (NodeAddress{3, 250, 101, 0}));
    EXPECT_NE(a, (NodeAddress{2, 251, 101, 0}));
    EXPECT_NE(a, (NodeAddress{2, 250, 102, 0}));
    // The two differ only in the last number, 0 against 65535, the ends of its range.
    EXPECT_NE((NodeAddress{0, 0, 0, 0}), (NodeAddress{0, 0, 0, 65535}));
    EXPECT_EQ((NodeAddress{65535, 65535, 65535, 65535}), (NodeAddress{65535, 65535, 65535, 65535}));
    // Parts are not interchangeable.
    EXPECT_NE((NodeAddress{1, 2, 3, 4}), (NodeAddress{4, 3, 2, 1}));
    // The first two numbers trade places while the rest stay 0, so a comparison of sums or of
    // unordered parts would wrongly find them equal.
    EXPECT_NE((NodeAddress{1, 2, 0, 0}), (NodeAddress{2, 1, 0, 0}));
}

}  // namespace
}  // namespace tarnwick
