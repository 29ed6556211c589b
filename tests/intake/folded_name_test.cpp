#include "intake/folded_name.hpp"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "tool/ascii_case.hpp"

namespace tarnwick {
namespace {

// A name that holds `byte` at `position`, small and capital letters around it.
std::string name_with(unsigned byte, std::size_t position, std::size_t length) {
    std::string name;
    for (std::size_t i = 0; i < length; ++i) name += static_cast<char>("aZ.m~"[i % 5]);
    name[position] = static_cast<char>(byte);
    return name;
}

// Names are folded a word at a time: every byte value at every place of a
// word and of the field folds as fold_ascii() folds it alone, whichever
// constructor made the name, and equal folds compare equal.
TEST(FoldedName, FoldsEveryByteAtEveryPlaceAsFoldAsciiDoes) {
    for (const std::size_t length :
         {std::size_t{1}, std::size_t{8}, std::size_t{17}, FoldedName::capacity}) {
        for (std::size_t position = 0; position < length; ++position) {
            for (unsigned byte = 0; byte < 256; ++byte) {
                const std::string name = name_with(byte, position, length);
                const FoldedName folded(name);
                ASSERT_EQ(folded.view(), folded_ascii(name)) << byte << " at " << position;
                std::array<char, FoldedName::capacity> field{};
                name.copy(field.data(), name.size());
                ASSERT_EQ(FoldedName(field, name.size()), folded) << byte << " at " << position;
                ASSERT_EQ(FoldedName(folded_ascii(name)), folded);
            }
        }
    }
}

TEST(FoldedName, NamesOfOtherLengthsOrBytesDiffer) {
    EXPECT_FALSE(FoldedName("ECHO") == FoldedName("ECHO2"));
    EXPECT_FALSE(FoldedName("") == FoldedName(std::string(1, '\0')));
    EXPECT_FALSE(FoldedName("A@[") == FoldedName("a`{"));
    EXPECT_TRUE(FoldedName("") == FoldedName());
    EXPECT_THROW(FoldedName(std::string(31, 'A')), std::length_error);
}

}  // namespace
}  // namespace tarnwick
