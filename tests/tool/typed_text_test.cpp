// Text typed on the command line for a message: well-formed UTF-8 without
// controls, counted in characters, its characters named in messages.
#include "tool/typed_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarnwick {
namespace {

TEST(TypedText, RefusesInvalidUtf8AndEveryControl) {
    // Each text is paired with the problem expected, empty where the text is accepted. A control
    // of one byte is named by its decimal value, one of two bytes by its code point. For malformed
    // text the number is the byte where the bad sequence starts: E2 82 gives 226, the lead,
    // although the end of the text cuts it short.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Week 50, H\xC3\xBC"
         "b \xE2\x82\xAC \xF0\x9F\x98\x80",
         ""},
        {"a\tb", "it holds a control character (byte 9)"},
        {"a\x7f", "it holds a control character (byte 127)"},
        {"a\xC2\x80", "it holds a control character (U+0080)"},
        {"a\xC2\x8D", "it holds a control character (U+008D)"},
        {"a\xC2\x9F", "it holds a control character (U+009F)"},
        {"a\xC2\xA0", ""},
        {"a\x8D", "it is not UTF-8 (byte 141)"},
        {"H\xFC"
         "b",
         "it is not UTF-8 (byte 252)"},
        {"\xE2\x82", "it is not UTF-8 (byte 226)"},
        {"\xC0\xAF", "it is not UTF-8 (byte 192)"},
        {"\xED\xA0\x80", "it is not UTF-8 (byte 237)"},
    };
    for (const auto& [text, problem] : rows) EXPECT_EQ(typed_text_problem(text), problem) << text;
}

TEST(TypedText, CountsCharactersNotBytes) {
    EXPECT_EQ(character_count(""), 0u);
    EXPECT_EQ(character_count("Hub"), 3u);
    EXPECT_EQ(character_count("\xD0\x96\xD0\x96"), 2u);
    // Three bytes and four bytes make two characters.
    EXPECT_EQ(character_count("\xE2\x82\xAC\xF0\x9F\x98\x80"), 2u);
}

TEST(TypedText, NamesACharacterByNumberAndShape) {
    // The number is padded to four hex digits, as in U+00FC, and grows to five where needed, as in
    // U+1F600.
    EXPECT_EQ(character_named(0x20AC), "U+20AC '\xE2\x82\xAC'");
    EXPECT_EQ(character_named(0xFC), "U+00FC '\xC3\xBC'");
    EXPECT_EQ(character_named(0x1F600), "U+1F600 '\xF0\x9F\x98\x80'");
    EXPECT_EQ(character_named(0x85), "U+0085");  // a control only by its number
}

}  // namespace
}  // namespace tarnwick
