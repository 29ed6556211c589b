// TARNWICK_ASSERT in the builds that check it: a broken precondition stops
// the program and says where and why; one that holds costs its evaluation.
#include "tool/assert.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

#if TARNWICK_ASSERTIONS

// The line of the assertion below, for the message it must print.
constexpr int divisor_line = __LINE__ + 1;
void check_divisor(int divisor) { TARNWICK_ASSERT(divisor != 0, "a percentage of nothing"); }

TEST(AssertDeathTest, BrokenConditionNamesFileLineConditionAndMessageThenAborts) {
    // Plain text but for '.', so the pattern reads alike in the POSIX and the
    // simple regular expressions that gtest uses by platform.
    const std::string expected = "assert_test.cpp:" + std::to_string(divisor_line) +
                                 ": assertion failed: divisor != 0: a percentage of nothing";
    EXPECT_DEATH(check_divisor(0), expected.c_str());
    check_divisor(1);
}

TEST(Assert, HoldingConditionIsEvaluatedOnceAndPasses) {
    int evaluations = 0;
    TARNWICK_ASSERT(++evaluations == 1, "evaluated once");
    EXPECT_EQ(evaluations, 1);
}

#else

TEST(Assert, ConditionIsNotEvaluatedWhenAssertionsAreOff) {
    int evaluations = 0;
    TARNWICK_ASSERT(++evaluations == 1, "not evaluated");
    EXPECT_EQ(evaluations, 0);
}

#endif

}  // namespace
}  // namespace tarnwick
