// What a posted message may hold: a name's control bytes written as '?'
// byte for byte under each charset, and no line of the body that a tosser
// would take for a kludge, SEEN-BY, tear or origin line.
#include "post/posted_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarnwick {
namespace {

// One template names the cases of all three suites by reading the row's `what`, so each row type
// passed to it needs a field of that name. GoogleTest takes only ASCII letters, digits and
// underscores in a case name and wants no duplicate within a suite, so `what` has to be a single
// distinct word.
template <class Row>
std::string what_of(const ::testing::TestParamInfo<Row>& row) {
    return row.param.what;
}

struct NameRow {
    const char* what;
    Charset charset;
    // A std::string, so that a name can hold a NUL: EveryC0AndDel gives its length of 4, without
    // which the literal would end at its first byte.
    std::string name;
    std::string posted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's own namespace;
// without it a failing case is shown as a dump of the struct's bytes.
void PrintTo(const NameRow& row, std::ostream* os) { *os << row.what; }

class PostedName : public ::testing::TestWithParam<NameRow> {};

TEST_P(PostedName, WritesEachControlByteAsAQuestionMark) {
    const std::string posted = posted_name(GetParam().name, GetParam().charset);
    EXPECT_EQ(posted, GetParam().posted);
    EXPECT_EQ(posted.size(), GetParam().name.size());  // the report's columns stay put
}

// The marks count bytes, not characters. In Utf8C1IsTwoMarks, U+008D and U+0085 take two bytes
// each and give four marks, while U+00A0, just past the controls, stays. Bytes that form no valid
// UTF-8, such as a cut or overlong sequence, are marked one by one.
INSTANTIATE_TEST_SUITE_P(
    Names, PostedName,
    ::testing::Values(
        NameRow{"PlainName", Charset::latin1, "TECH.TALK", "TECH.TALK"},
        NameRow{"LineEndsAndKludge", Charset::latin1, "X\r\n\x01MSGID: 1:1/1 1",
                "X???MSGID: 1:1/1 1"},
        NameRow{"EveryC0AndDel", Charset::cp437, std::string("\0\x1f\x1b\x7f", 4), "????"},
        NameRow{"Latin1C1", Charset::latin1, "A\x80\x8d\x85\x9f\xa0\xe9", "A????\xa0\xe9"},
        // In the DOS charsets and KOI8-R, 0x80-0x9F are letters and box lines.
        NameRow{"Cp866KeepsEn", Charset::cp866, "\x8d\x80\x9f\r", "\x8d\x80\x9f?"},
        NameRow{"Cp437KeepsLetters", Charset::cp437, "\x80\x8d\x9a", "\x80\x8d\x9a"},
        NameRow{"Cp850KeepsLetters", Charset::cp850, "\x85\x8d", "\x85\x8d"},
        NameRow{"Koi8rKeepsBoxLines", Charset::koi8_r, "\x80\x8d\x9f\n", "\x80\x8d\x9f?"},
        NameRow{"Utf8Letters", Charset::utf8, "CAF\xc3\x89 \xd0\x9e\xf0\x9f\x98\x80",
                "CAF\xc3\x89 \xd0\x9e\xf0\x9f\x98\x80"},
        NameRow{"Utf8C1IsTwoMarks", Charset::utf8, "A\xc2\x8d\xc2\x85\xc2\xa0", "A????\xc2\xa0"},
        NameRow{"Utf8RawC1Byte", Charset::utf8, "A\x8d", "A?"},
        NameRow{"Utf8CutSequence", Charset::utf8, "A\xe2\x82", "A??"},
        NameRow{"Utf8Overlong", Charset::utf8, "\xc0\x8a", "??"},
        NameRow{"Utf8C0", Charset::utf8, "\x01PATH", "?PATH"}),
    what_of<NameRow>);

struct GuardRow {
    const char* what;
    std::string body;
    std::string guarded;
};

void PrintTo(const GuardRow& row, std::ostream* os) { *os << row.what; }

class GuardedLines : public ::testing::TestWithParam<GuardRow> {};

// The whole body is compared, so a row also fails if a line end changes or a space turns up
// elsewhere.
TEST_P(GuardedLines, PutASpaceBeforeEachLineATosserWouldAct) {
    EXPECT_EQ(guarded_lines(GetParam().body), GetParam().guarded);
}

// A line starts at the body's first byte and after either '\n' or '\r', so AfterCarriageReturn
// gains two spaces. Three dashes or more at the very start are guarded; two dashes, or dashes
// behind spaces as in ReportLines, are not. The other markers need their colon, and the origin
// line its leading space too.
INSTANTIATE_TEST_SUITE_P(
    Bodies, GuardedLines,
    ::testing::Values(GuardRow{"ReportLines", "\n * Tarnwick *\n   ------ -----\nArea A\n",
                               "\n * Tarnwick *\n   ------ -----\nArea A\n"},
                      GuardRow{"Kludge", "a\n\x01MSGID: 1:1/1 1\n", "a\n \x01MSGID: 1:1/1 1\n"},
                      GuardRow{"KludgeFirst", "\x01PATH: 1/1\n", " \x01PATH: 1/1\n"},
                      GuardRow{"SeenBy", "a\nSEEN-BY: 250/101\n", "a\n SEEN-BY: 250/101\n"},
                      GuardRow{"SeenByAnyCase", "seen-by: 1/1\n", " seen-by: 1/1\n"},
                      GuardRow{"TearLine", "---\n--- x\n-----\n", " ---\n --- x\n -----\n"},
                      GuardRow{"OriginLine", " * Origin: x *\n", "  * Origin: x *\n"},
                      GuardRow{"AreaLine", "AREA:OTHER\n", " AREA:OTHER\n"},
                      GuardRow{"AfterCarriageReturn", "a\r---\rSEEN-BY: 1/1",
                               "a\r ---\r SEEN-BY: 1/1"},
                      GuardRow{"OnlyAtALineStart", "a --- SEEN-BY: \x01 * Origin:\n",
                               "a --- SEEN-BY: \x01 * Origin:\n"},
                      GuardRow{"AlmostTheMarkers", "--\n* Origin: x\nSEEN-BY 1/1\n * Origin x\n",
                               "--\n* Origin: x\nSEEN-BY 1/1\n * Origin x\n"}),
    what_of<GuardRow>);

struct CutRow {
    const char* what;
    Charset charset;
    std::string subject;
    // Counted in bytes: three two-byte letters take 6, so a room of 5 holds two of them and leaves
    // a byte unused.
    std::size_t room;
    std::string cut;
};

void PrintTo(const CutRow& row, std::ostream* os) { *os << row.what; }

class CutSubject : public ::testing::TestWithParam<CutRow> {};

TEST_P(CutSubject, FitsItsRoomAtACharacterAndNearAWord) {
    // A view owns no bytes; the subject it was cut from belongs to the parameter, which lasts
    // through the test.
    const std::string_view cut =
        cut_subject(GetParam().subject, GetParam().room, GetParam().charset);
    EXPECT_EQ(cut, GetParam().cut);
    // Checks the row as well: an expected text longer than its room fails here even when the cut
    // matches it.
    EXPECT_LE(cut.size(), GetParam().room);
}

// With room 20, "Weekly flow report of hub" would end inside "of", so it falls back to the space
// at index 18. With room 18 the next byte is that space, so the last word is whole and nothing
// more is dropped. In SpaceTooFarBack the only space is at index 3, and cutting there would lose
// 26 bytes, so the cut stays at the room.
INSTANTIATE_TEST_SUITE_P(
    Subjects, CutSubject,
    ::testing::Values(CutRow{"Fits", Charset::latin1, "Week 50", 7, "Week 50"},
                      CutRow{"NoSpaceCutsAtTheRoom", Charset::latin1, std::string(80, 'S'), 71,
                             std::string(71, 'S')},
                      CutRow{"AtTheLastSpace", Charset::latin1, "Weekly flow report of hub", 20,
                             "Weekly flow report"},
                      CutRow{"SpaceRightAfterTheRoom", Charset::latin1, "Weekly flow report of", 18,
                             "Weekly flow report"},
                      CutRow{"SpaceTooFarBack", Charset::latin1, "Hub " + std::string(30, 'x'), 30,
                             "Hub " + std::string(26, 'x')},
                      CutRow{"Utf8AtACharacter", Charset::utf8, "\xD0\x96\xD0\x96\xD0\x96", 5,
                             "\xD0\x96\xD0\x96"},
                      CutRow{"Utf8FourBytes", Charset::utf8, "ab\xF0\x9F\x98\x80", 5, "ab"},
                      CutRow{"Cp866EveryByteACharacter", Charset::cp866, "\x8D\xA0\xE8\x8D", 3,
                             "\x8D\xA0\xE8"}),
    what_of<CutRow>);

}  // namespace
}  // namespace tarnwick
