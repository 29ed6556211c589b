// The charsets of area names: each 8-bit charset's characters for a few
// telling bytes (the whole tables are compared with iconv by the
// charset.tables_match_iconv test), UTF-8 with its Latin-1 fallback, and
// the names --charset takes.
#include "tool/charset.hpp"

#include <gtest/gtest.h>

#include <ios>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "render/escape.hpp"

namespace tarnwick {
namespace {

// Bytes 0x80, 0x8E, 0x9B, 0xB0, 0xD5, 0xE1 and 0xFF: 0x9B and 0xD5 tell
// CP437 from CP850, which agree on the others.
const std::string telling_bytes = "\x80\x8e\x9b\xb0\xd5\xe1\xff";

// `points` runs parallel to telling_bytes: seven characters, the nth for the nth byte, so a change
// to that string means a change to each row. `name` serves both as the option value and, without
// its hyphen, as the test's name.
struct CharsetRow {
    const char* name;
    Charset charset;
    std::u32string points;  // of telling_bytes, as glibc's iconv converts them
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// the row type. Without it a failure would show the row as a dump of its raw bytes.
void PrintTo(const CharsetRow& row, std::ostream* os) { *os << row.name; }

class EightBitCharset : public ::testing::TestWithParam<CharsetRow> {};

TEST_P(EightBitCharset, GivesIconvsCharactersForTheHighBytes) {
    EXPECT_EQ(code_points(telling_bytes, GetParam().charset), GetParam().points);
}

TEST_P(EightBitCharset, KeepsEveryByteBelow0x80AsItIs) {
    std::string low;
    std::u32string same;
    // Byte 0 is in the range, so both strings grow by appending; a literal read as a C string
    // would end at it.
    for (char32_t byte = 0; byte < 0x80; ++byte) {
        low += static_cast<char>(byte);
        same += byte;
    }
    EXPECT_EQ(code_points(low, GetParam().charset), same);
}

TEST_P(EightBitCharset, IsNamedByItsOptionValue) {
    // charset_named returns an optional, and an empty one compares unequal to any charset, so an
    // unknown name fails here without being dereferenced.
    EXPECT_EQ(charset_named(GetParam().name), GetParam().charset);
}

// gtest accepts only letters, digits and underscores in the name of a parameterised test, so
// "koi8-r" becomes "koi8r". Names must still differ once the hyphens are gone.
std::string row_name(const ::testing::TestParamInfo<CharsetRow>& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
}

// The third and fifth characters are those of 0x9B and 0xD5: U+00A2 and U+2552 under CP437, U+00F8
// and U+0131 under CP850. In the Latin-1 row each character has the number of its byte.
INSTANTIATE_TEST_SUITE_P(
    Tables, EightBitCharset,
    ::testing::Values(
        CharsetRow{"latin1", Charset::latin1, U"\u0080\u008E\u009B\u00B0\u00D5\u00E1\u00FF"},
        CharsetRow{"cp437", Charset::cp437, U"\u00C7\u00C4\u00A2\u2591\u2552\u00DF\u00A0"},
        CharsetRow{"cp850", Charset::cp850, U"\u00C7\u00C4\u00F8\u2591\u0131\u00DF\u00A0"},
        CharsetRow{"cp866", Charset::cp866, U"\u0410\u041E\u042B\u2591\u2552\u0441\u00A0"},
        CharsetRow{"koi8-r", Charset::koi8_r, U"\u2500\u258C\u2321\u255F\u0443\u0410\u042A"}),
    row_name);

// Serves any row type with a `what` member. The text becomes the test's name unchanged, so it must
// be unique within its suite and hold no spaces or hyphens.
template <class Row>
std::string what_of(const ::testing::TestParamInfo<Row>& info) {
    return info.param.what;
}

// Both strings are made from literals without a length, so a row cannot hold a zero byte;
// ReadEveryScalarValueBack covers U+0000 instead.
struct Utf8Row {
    const char* what;
    std::string bytes;
    std::u32string points;
};

void PrintTo(const Utf8Row& row, std::ostream* os) { *os << row.what; }

class Utf8Names : public ::testing::TestWithParam<Utf8Row> {};

TEST_P(Utf8Names, PassWellFormedSequencesAndReadOtherBytesAsLatin1) {
    EXPECT_EQ(code_points(GetParam().bytes, Charset::utf8), GetParam().points);
}

// The refused rows sit just past a bound. C0 AF would decode to 0x2F, which one byte can hold; E0
// 9F BF to 0x7FF, which two can; F0 8F BF BF to 0xFFFF, which three can; F4 90 80 80 to 0x110000,
// past the last code point. Some literals are split because a hex escape takes every hex digit
// after it: "\x82A" would be a single escape.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Names,
    ::testing::Values(
        Utf8Row{"Ascii", "TECH.TALK", U"TECH.TALK"},
        Utf8Row{"TwoBytes", "CAF\xc3\x89", U"CAF\u00C9"},
        Utf8Row{"ThreeBytes", "\xd0\x9e\xe2\x82\xac", U"\u041E\u20AC"},
        Utf8Row{"FourBytes", "\xf0\x9f\x98\x80", U"\U0001F600"},
        Utf8Row{"Smallest", "\xc2\x80\xe0\xa0\x80\xf0\x90\x80\x80", U"\u0080\u0800\U00010000"},
        Utf8Row{"Largest", "\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf", U"\u07FF\uFFFF\U0010FFFF"},
        Utf8Row{"AroundSurrogates", "\xed\x9f\xbf\xee\x80\x80", U"\uD7FF\uE000"},
        // Each byte of what is not well-formed stands for itself, as in Latin-1.
        Utf8Row{"Latin1Letter", "CAF\xc9", U"CAF\u00C9"},
        Utf8Row{"LoneContinuation", "\x80", U"\u0080"},
        Utf8Row{"OverlongTwoBytes", "\xc0\xaf\xc1\xbf", U"\u00C0\u00AF\u00C1\u00BF"},
        Utf8Row{"OverlongThreeBytes", "\xe0\x9f\xbf", U"\u00E0\u009F\u00BF"},
        Utf8Row{"OverlongFourBytes", "\xf0\x8f\xbf\xbf", U"\u00F0\u008F\u00BF\u00BF"},
        Utf8Row{"Surrogate", "\xed\xa0\x80", U"\u00ED\u00A0\u0080"},
        Utf8Row{"PastU10FFFF", "\xf4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},
        Utf8Row{"LeadF5", "\xf5\x80\x80\x80", U"\u00F5\u0080\u0080\u0080"},
        Utf8Row{"LeadFF", "\xff", U"\u00FF"},
        Utf8Row{"TruncatedAtTheEnd", "A\xe2\x82", U"A\u00E2\u0082"},
        Utf8Row{"CutByAnAsciiByte",
                "\xe2\x82"
                "A\xc3\xa9",
                U"\u00E2\u0082A\u00E9"},
        Utf8Row{"TwoLeadsInARow", "\xc3\xc3\xa9", U"\u00C3\u00E9"}),
    what_of<Utf8Row>);

// Names lie side by side in the tables' store: a name that ends in a lead
// byte must not take the continuation bytes of the name after it.
TEST(Utf8Names, EndAtTheirLastByteWhenTheNextNameContinuesALeadByte) {
    const std::string store =
        "a\xc3\xa9"
        "b";
    // The views cut C3 A9 in two, and only their sizes mark the cut. A decoder that looked one
    // byte past `first` would find A9 and return U+00E9 in place of U+00C3.
    const std::string_view first = std::string_view(store).substr(0, 2);
    const std::string_view second = std::string_view(store).substr(2);
    EXPECT_EQ(code_points(first, Charset::utf8), U"a\u00C3");
    EXPECT_EQ(code_points(second, Charset::utf8), U"\u00A9b");
    // Each half is encoded anew from its Latin-1 value: C3 becomes C3 83, and A9 becomes C2 A9.
    EXPECT_EQ(to_utf8(first, Charset::utf8), "a\xc3\x83");
    EXPECT_EQ(to_utf8(second, Charset::utf8),
              "\xc2\xa9"
              "b");
}

TEST(Utf8Names, PassAsTheyAreWhenWellFormed) {
    for (const std::string bytes :
         {"TECH.TALK", "CAF\xc3\x89", "\xd0\x9e\xe2\x82\xac", "\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf"}) {
        EXPECT_EQ(to_utf8(bytes, Charset::utf8), bytes);
    }
}

// Every Unicode scalar value, written in UTF-8 one after the other, reads
// back as itself: each is well-formed, and none runs into the next.
TEST(Utf8Names, ReadEveryScalarValueBack) {
    std::string bytes;
    std::u32string every;
    for (char32_t point = 0; point <= 0x10FFFF; ++point) {
        // Surrogates are no scalar values and have no UTF-8 form, which leaves 0x110000 - 0x800 =
        // 1,112,064 characters in one string.
        if (point >= 0xD800 && point <= 0xDFFF) continue;
        append_utf8(bytes, point);
        every += point;
    }
    EXPECT_EQ(code_points(bytes, Charset::utf8), every);
    EXPECT_EQ(to_utf8(bytes, Charset::utf8), bytes);
}

// The surrogates, written as if they were characters, are not UTF-8.
TEST(Utf8Names, ReadEverySurrogateAsLatin1Bytes) {
    for (char32_t point = 0xD800; point <= 0xDFFF; ++point) {
        // The usual three-byte pattern, filled in by hand. The lead is ED throughout because the
        // top four bits are 0xD: U+D800 gives ED A0 80 and U+DFFF gives ED BF BF.
        const std::string bytes = {'\xed', static_cast<char>(0x80 | ((point >> 6) & 0x3F)),
                                   static_cast<char>(0x80 | (point & 0x3F))};
        // Where plain char is signed, A0 is negative and would widen to 0xFFFFFFA0; going through
        // unsigned char keeps it 0xA0.
        const std::u32string latin1 = {0xED, static_cast<unsigned char>(bytes[1]),
                                       static_cast<unsigned char>(bytes[2])};
        // ASSERT rather than EXPECT, so that a broken decoder reports the first surrogate and
        // stops, not all 2048.
        ASSERT_EQ(code_points(bytes, Charset::utf8), latin1)
            << std::hex << static_cast<unsigned long>(point);
    }
}

// Of all two-byte names, only a lead C2-DF before a continuation byte is one
// character; every other pair is two, each byte's own value.
TEST(Utf8Names, ReadEveryPairOfBytes) {
    for (unsigned first = 0; first <= 0xFF; ++first) {
        for (unsigned second = 0; second <= 0xFF; ++second) {
            const std::string bytes = {static_cast<char>(first), static_cast<char>(second)};
            // C0 and C1 are left out because they could only spell values below 0x80, which take
            // one byte.
            const bool one = first >= 0xC2 && first <= 0xDF && second >= 0x80 && second <= 0xBF;
            // For C3 A9 this is (0x03 << 6) | 0x29 = 0xE9, one character. The braces matter in the
            // other branch: in parentheses, `first` would be a count and `second` the character to
            // repeat.
            const std::u32string expected =
                one ? std::u32string{((first & 0x1F) << 6) | (second & 0x3F)}
                    : std::u32string{first, second};
            ASSERT_EQ(code_points(bytes, Charset::utf8), expected)
                << std::hex << first << ' ' << second;
        }
    }
}

TEST(CharsetNamed, KnowsOnlyTheExactNames) {
    // Near misses in case, hyphens and trailing characters: a match that ignored case, trimmed
    // blanks or took a prefix would let one through.
    for (const char* name : {"", "LATIN1", "CP866", "utf8", "UTF-8", "koi8r", "koi8-u", "cp1251",
                             "iso-8859-1", "cp866 ", "latin1,"}) {
        EXPECT_EQ(charset_named(name), std::nullopt) << name;
    }
    // UTF-8 has no row in the EightBitCharset table, so its name is checked here.
    EXPECT_EQ(charset_named("utf-8"), Charset::utf8);
}

TEST(AppendUtf8, WritesEachLengthAtItsBounds) {
    // Both sides of each change in length, from one byte to four. The zero byte needs the counted
    // constructor, since "\0" as a C string is empty.
    const std::vector<std::pair<char32_t, std::string>> encodings = {
        {0x00, std::string(1, '\0')},
        {0x7F, "\x7f"},
        {0x80, "\xc2\x80"},
        {0x7FF, "\xdf\xbf"},
        {0x800, "\xe0\xa0\x80"},
        {0xFFFF, "\xef\xbf\xbf"},
        {0x10000, "\xf0\x90\x80\x80"},
        {0x10FFFF, "\xf4\x8f\xbf\xbf"},
    };
    for (const auto& [point, bytes] : encodings) {
        // The text starts non-empty to show that append_utf8 adds to it and does not replace it.
        std::string text = "x";
        append_utf8(text, point);
        EXPECT_EQ(text, "x" + bytes) << std::hex << static_cast<unsigned long>(point);
    }
}

// `json` includes the quotes around the string; `csv` has quotes only where the field needs them.
struct EscapedRow {
    const char* what;
    Charset charset;
    std::string bytes;
    std::string json;
    std::string csv;
};

void PrintTo(const EscapedRow& row, std::ostream* os) { *os << row.what; }

class EscapedUnderACharset : public ::testing::TestWithParam<EscapedRow> {};

TEST_P(EscapedUnderACharset, GivesJsonEscapesAndUtf8Csv) {
    EXPECT_EQ(json_string(GetParam().bytes, GetParam().charset), GetParam().json);
    EXPECT_EQ(csv_field(GetParam().bytes, GetParam().charset), GetParam().csv);
}

// In CSV a quote, comma or line feed puts the field in quotes, with inner quotes doubled, and a
// leading '=' gets an apostrophe before it. The emoji's JSON pair comes from 0x1F600 - 0x10000 =
// 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
INSTANTIATE_TEST_SUITE_P(
    Names, EscapedUnderACharset,
    ::testing::Values(EscapedRow{"Cp866", Charset::cp866, "\x8e\xa1\xe9\xa8\xa9",
                                 "\"\\u041E\\u0431\\u0449\\u0438\\u0439\"",
                                 "\xd0\x9e\xd0\xb1\xd1\x89\xd0\xb8\xd0\xb9"},
                      EscapedRow{"Cp437WithQuoteAndComma", Charset::cp437, "\x84\",",
                                 "\"\\u00E4\\\",\"", "\"\xc3\xa4\"\",\""},
                      EscapedRow{"Koi8rFormula", Charset::koi8_r, "=\xc1", "\"=\\u0430\"",
                                 "'=\xd0\xb0"},
                      // Beyond U+FFFF JSON takes a surrogate pair; CSV the four bytes as they came.
                      EscapedRow{"Utf8Emoji", Charset::utf8, "\xf0\x9f\x98\x80",
                                 "\"\\uD83D\\uDE00\"", "\xf0\x9f\x98\x80"},
                      EscapedRow{"Utf8Fallback", Charset::utf8, "\xc3\xa9\xe9",
                                 "\"\\u00E9\\u00E9\"", "\xc3\xa9\xc3\xa9"},
                      // Control bytes are ASCII in every charset, escaped by JSON's rules.
                      EscapedRow{"Cp437ControlBytes", Charset::cp437, "\x01\x7f\n",
                                 "\"\\u0001\\u007F\\n\"", "\"\x01\x7f\n\""}),
    what_of<EscapedRow>);

// A row expects either `bytes` or `unheld`. When `unheld` is set, `bytes` is left empty and is not
// compared.
struct WrittenRow {
    const char* what;
    Charset charset;
    std::string text;  // UTF-8
    std::string bytes;
    std::optional<char32_t> unheld = std::nullopt;
};

void PrintTo(const WrittenRow& row, std::ostream* os) { *os << row.what; }

class WrittenInACharset : public ::testing::TestWithParam<WrittenRow> {};

// Each 8-bit charset writes back the byte it reads: the reverse of its table.
TEST_P(WrittenInACharset, GivesTheBytesOrTheFirstCharacterItLacks) {
    const CharsetText written = from_utf8(GetParam().text, GetParam().charset);
    EXPECT_EQ(written.unheld, GetParam().unheld);
    // What `bytes` holds after a character the charset lacks is left open here, so only the
    // character is checked.
    if (!GetParam().unheld) {
        EXPECT_EQ(written.bytes, GetParam().bytes);
    }
}

// The text of Latin1LacksEuro has two characters that Latin-1 lacks, U+20AC and then U+0416; the
// first is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrittenInACharset,
    ::testing::Values(
        WrittenRow{"Latin1", Charset::latin1,
                   "H\xC3\xBC"
                   "b \xC2\xA0\xC3\xBF",
                   "H\xFC"
                   "b \xA0\xFF"},
        WrittenRow{"Latin1LacksEuro", Charset::latin1, "5 \xE2\x82\xAC \xD0\x96", "", 0x20AC},
        WrittenRow{"Cp437", Charset::cp437, "\xC3\x84\xE2\x95\x91\xC3\x9F", "\x8E\xBA\xE1"},
        WrittenRow{"Cp850", Charset::cp850, "\xC3\xB8\xC4\xB1", "\x9B\xD5"},
        WrittenRow{"Cp850LacksBoxCorner", Charset::cp850, "\xE2\x95\x92", "", 0x2552},
        WrittenRow{"Cp866", Charset::cp866, "\xD0\x9D\xD0\xB0\xD1\x88", "\x8D\xA0\xE8"},
        WrittenRow{"Cp866LacksUmlaut", Charset::cp866, "\xD0\x96 \xC3\xBC", "", 0xFC},
        WrittenRow{"Koi8r", Charset::koi8_r, "\xD0\x9D\xD0\xB0\xD1\x88", "\xEE\xC1\xDB"},
        WrittenRow{"Utf8AsItIs", Charset::utf8, "\xE2\x82\xAC\xF0\x9F\x98\x80",
                   "\xE2\x82\xAC\xF0\x9F\x98\x80"},
        WrittenRow{"AsciiEverywhere", Charset::koi8_r, "Hub 2:250/100", "Hub 2:250/100"}),
    what_of<WrittenRow>);

TEST(WrittenInACharset, EveryHighByteOfEachTableComesBack) {
    for (const Charset charset :
         {Charset::latin1, Charset::cp437, Charset::cp850, Charset::cp866, Charset::koi8_r}) {
        std::string high;
        // The counter is wider than a byte on purpose: an unsigned char would wrap from 0xFF to 0
        // and the loop would not end.
        for (unsigned byte = 0x80; byte <= 0xFF; ++byte) high += static_cast<char>(byte);
        // This can succeed only if the 128 high bytes of a table stand for 128 different
        // characters; two bytes sharing one could not both come back.
        const CharsetText written = from_utf8(to_utf8(high, charset), charset);
        EXPECT_EQ(written.unheld, std::nullopt) << charset_name(charset);
        EXPECT_EQ(written.bytes, high) << charset_name(charset);
    }
}

TEST(CharsetName, IsTheNameTheOptionTakes) {
    for (const char* name : {"latin1", "cp437", "cp850", "cp866", "koi8-r", "utf-8"}) {
        // The optional is dereferenced directly, so a name added to this list must be one that
        // charset_named knows.
        EXPECT_EQ(charset_name(*charset_named(name)), name);
    }
}

}  // namespace
}  // namespace tarnwick
