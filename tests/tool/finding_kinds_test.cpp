// The table of finding kinds: each name once and in the GNU form's alphabet,
// each meaning short enough for its --help line.
#include "tool/finding_kinds.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarnwick {
namespace {

TEST(FindingKinds, NamesAreDistinctLowerCaseWordsJoinedByHyphens) {
    std::set<std::string_view> names;
    for (const FindingKindRow& row : finding_kinds) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_FALSE(row.name.empty());
        EXPECT_EQ(row.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos)
            << row.name;
        EXPECT_FALSE(row.name.starts_with('-') || row.name.ends_with('-')) << row.name;
    }
}

// --help writes a name in a column of 32 and its meaning after it, in 79.
TEST(FindingKinds, EachLineOfTheHelpListFitsTheTerminal) {
    for (const FindingKindRow& row : finding_kinds) {
        EXPECT_LT(row.name.size(), 30u) << row.name;
        EXPECT_FALSE(row.meaning.empty()) << row.name;
        EXPECT_LE(32 + row.meaning.size(), 79u) << row.name;
    }
}

}  // namespace
}  // namespace tarnwick
