// The keyword suggested for an unknown one: the nearest by edits, letter
// case aside, and only when it is close.
#include "config/keyword_suggestion.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

struct DistanceRow {
    const char* a;
    const char* b;
    std::size_t edits;
};

class EditDistance : public ::testing::TestWithParam<DistanceRow> {};

TEST_P(EditDistance, CountsAddedDroppedAndChangedBytes) {
    EXPECT_EQ(edit_distance(GetParam().a, GetParam().b), GetParam().edits);
    // The distance must not depend on the order of the two texts: a byte added in one direction is
    // dropped in the other.
    EXPECT_EQ(edit_distance(GetParam().b, GetParam().a), GetParam().edits);
}

// Two swapped neighbours are no single edit: "statfiel" becomes "statfile" by changing two bytes.
// "kitten" takes two changes and one added byte, so 3. The last pair differs by 0x20, as the two
// cases of an ASCII letter do, and still counts as 1.
INSTANTIATE_TEST_SUITE_P(Pairs, EditDistance,
                         ::testing::Values(DistanceRow{"", "", 0}, DistanceRow{"", "addnode", 7},
                                           DistanceRow{"ignornode", "ignorenode", 1},
                                           DistanceRow{"STATFILE", "statfile", 0},
                                           DistanceRow{"statfiel", "statfile", 2},
                                           DistanceRow{"hubareas", "hubarea", 1},
                                           DistanceRow{"kitten", "sitting", 3},
                                           // Only ASCII letters fold.
                                           DistanceRow{"\xc4", "\xe4", 1}));

struct SuggestionRow {
    const char* token;
    const char* keyword;  // empty: none suggested
};

class Suggestion : public ::testing::TestWithParam<SuggestionRow> {};

TEST_P(Suggestion, IsTheNearestKeywordWithinTwoEdits) {
    // A std::string on one side makes this compare characters; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(suggested_keyword(GetParam().token)), GetParam().keyword);
}

// Rows on both sides of the limit: "IgnoreAreas" is one dropped byte away once case is folded,
// while "ignore" lacks four bytes of both "ignorenode" and "ignorearea", and the last token has
// three bytes too many for "statfile".
INSTANTIATE_TEST_SUITE_P(
    Tokens, Suggestion,
    ::testing::Values(SuggestionRow{"ignornode", "ignorenode"},
                      SuggestionRow{"IgnoreAreas", "ignorearea"},
                      SuggestionRow{"ignoreara", "ignorearea"}, SuggestionRow{"hubare", "hubarea"},
                      SuggestionRow{"add-node", "addnode"}, SuggestionRow{"statfiles", "statfile"},
                      SuggestionRow{"uplink", ""}, SuggestionRow{"ignore", ""},
                      SuggestionRow{"day.sta", ""}, SuggestionRow{"\xef\xbb\xbfstatfile", ""}));

}  // namespace
}  // namespace tarnwick
