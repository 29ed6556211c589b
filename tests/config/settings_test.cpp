// The configuration file: the keywords, their echoes and the lists
// (handle_setting_piece), the predicates, and read_settings on files.
// The piece rules of the reader are in setting_pieces_test.cpp.
#include "config/settings.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "capture.hpp"
#include "config_test_support.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

using config_test::handle;
using config_test::ignored_addresses;
using config_test::names;
using testing::capture;
using List = WrittenFilter::List;

// No token holds a blank, so only an all-flag makes this name match.
constexpr std::string_view unlisted_area = "NO SUCH AREA";

// The all-flag is seen only through the predicate, by asking for a name that cannot have been
// listed. A true answer therefore comes from the flag and not from a list entry.
bool ignores_every_area(const Settings& s) { return s.is_area_ignored(unlisted_area); }
bool hubs_every_area(const Settings& s) { return s.is_hub_area(unlisted_area); }

// ---------------------------------------------------------------------------
// Comments, separators, keywords
// ---------------------------------------------------------------------------

TEST(HandleSettingPiece, CommentCutsThePieceAtTheFirstSemicolon) {
    // One Settings takes all the pieces of this test, so the final check covers what they left
    // together: two names from five pieces.
    Settings s;
    EXPECT_EQ(handle(s, "statfile a.dat ; b.dat\n"), "   Statfile     : a.dat\r\n");
    // The semicolon needs no blank before it and ends the token it touches. Everything behind the
    // first one is gone, so d.dat and e.dat are neither echoed nor listed.
    EXPECT_EQ(handle(s, "statfile c.dat;d.dat;e.dat\n"), "   Statfile     : c.dat\r\n");
    EXPECT_EQ(handle(s, "; statfile x.dat\n"), "");
    EXPECT_EQ(handle(s, ";\n"), "");
    // The cut comes before the keyword is looked up: the message quotes foo and not foo;bar.
    EXPECT_EQ(handle(s, "foo;bar\n"), "Invalid keyword in config file: `foo'\n\r");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"c.dat", "a.dat"}));
}

TEST(HandleSettingPiece, BlankAndEmptyPiecesAreIgnoredSilently) {
    Settings s;
    // Covers a piece with no characters, pieces without a line feed, pieces made only of
    // separators and one that is empty once its comment is cut. None has a first token, so there
    // is nothing to report as an invalid keyword.
    for (const char* piece : {"", "\n", "   \n", "\t\t", ",,,", " ,\t\r\n", "  ; comment\n"}) {
        EXPECT_EQ(handle(s, piece), "") << '"' << piece << '"';
    }
    EXPECT_TRUE(s.stat_files().empty());
}

TEST(HandleSettingPiece, SeparatorsAreBlankTabLineFeedCarriageReturnAndComma) {
    Settings s;
    // Separators in front of the keyword are skipped and a run such as "  ,, " counts as one, so
    // no empty name appears. The carriage return separates here because the piece is handed over
    // directly. The stream reader drops returns first and would join c.dat and d.dat.
    EXPECT_EQ(handle(s, " \t,statfile\ta.dat,b.dat  ,, c.dat\rd.dat\n"),
              "   Statfile     : a.dat\r\n"
              "   Statfile     : b.dat\r\n"
              "   Statfile     : c.dat\r\n"
              "   Statfile     : d.dat\r\n");
    EXPECT_EQ(names(s.stat_files()),
              (std::vector<std::string>{"d.dat", "c.dat", "b.dat", "a.dat"}));
}

TEST(HandleSettingPiece, OtherControlCharactersAreNoSeparators) {
    Settings s;
    // The vertical tab does not separate, so the whole text up to the line feed is one token, and
    // that is no keyword.
    EXPECT_EQ(handle(s, "statfile\va.dat\n"),
              "Invalid keyword in config file: `statfile\va.dat'\n\r");
    // The form feed stays inside the name, while the semicolon behind it still starts a comment.
    EXPECT_EQ(handle(s, "statfile a\fb;c\n"), "   Statfile     : a\fb\r\n");
    // The escape byte belongs to x.dat and the blank after it separates, so there are two names
    // and the first one is six characters long.
    EXPECT_EQ(handle(s, "statfile x.dat\x1b y.dat\n"),
              "   Statfile     : x.dat\x1b\r\n   Statfile     : y.dat\r\n");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"y.dat", "x.dat\x1b", "a\fb"}));
}

TEST(HandleSettingPiece, KeywordsFoldOnlyAsciiLetters) {
    Settings s;
    std::vector<WrittenFilter> f;
    EXPECT_EQ(handle(s, "STATFILE a\n", &f), "   Statfile     : a\r\n");
    EXPECT_EQ(handle(s, "StatFile b\n", &f), "   Statfile     : b\r\n");
    EXPECT_EQ(handle(s, "IGNORENODE 1:2/3\n", &f), "   Ignoring node: 1:2/3.0\n\r");
    // ignorearea prints nothing for the names it takes. That its keyword was recognised shows only
    // in the filter list checked below.
    EXPECT_EQ(handle(s, "IgnoreArea X\n", &f), "");
    EXPECT_EQ(handle(s, "HUBAREA Y\n", &f), "   Hubbing Area : Y\r\n");
    EXPECT_EQ(handle(s, "AddNode 4:5/6\n", &f),
              "   Adding node  : 4:5/6.0 to non-Passthru areas.\n\r");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(names(f, List::ignored_area), (std::vector<std::string>{"X"}));
    // Bytes from 0x80 up never fold, whatever a locale would say.
    EXPECT_EQ(handle(s, "st\xc1tfile c\n", &f),
              "Invalid keyword in config file: `st\xc1tfile'\n\r");
    // 0xE1 is 'a' (0x61) with the top bit set, just as 0xC1 above is 'A' (0x41) with it. A
    // comparison that dropped the top bit would take both for the letter in statfile.
    EXPECT_EQ(handle(s, "st\xe1tfile c\n", &f),
              "Invalid keyword in config file: `st\xe1tfile'\n\r");
    // Folding is exactly a-z onto A-Z: no "clear bit 5" shortcut.
    EXPECT_EQ(handle(s, "st\x01tfile c\n", &f),
              "Invalid keyword in config file: `st\x01tfile'\n\r");
    // 0x01 holds the low five bits of 'A' (0x41). A comparison of those bits alone would read this
    // as HUBAREA.
    EXPECT_EQ(handle(s, "HUB\x01REA c\n", &f), "Invalid keyword in config file: `HUB\x01REA'\n\r");
    // The list is still the one from before the refused keywords, so no c was added by any of
    // them.
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"b", "a"}));
}

// A piece whose first token is no keyword: the token is echoed as written
// and the rest of the piece is ignored.
struct InvalidKeywordRow {
    // Used as the last part of the test's name, so it is limited to letters, digits and
    // underscores.
    const char* name;
    const char* piece;
    // What the message must quote: the first token in its own spelling, with no folding to upper
    // case, as "Statfiles" shows.
    const char* token;
};

// Lets GoogleTest show a failing row by its name instead of as raw bytes.
void PrintTo(const InvalidKeywordRow& row, std::ostream* os) { *os << row.name; }

class InvalidKeyword : public ::testing::TestWithParam<InvalidKeywordRow> {};

TEST_P(InvalidKeyword, IsEchoedAsWrittenAndTheRestIgnored) {
    const InvalidKeywordRow& row = GetParam();
    Settings s;
    std::vector<WrittenFilter> f;
    // The message is compared byte for byte. For the row "%s%n%d" this shows that the token is
    // printed as data: used as a format string, it would ask for arguments that are not there.
    EXPECT_EQ(handle(s, row.piece, &f),
              "Invalid keyword in config file: `" + std::string(row.token) + "'\n\r");
    // The rows contain words that would fill these lists if a wrong keyword were let through, such
    // as "stat a.dat" for the files and "ignore node 1" for the addresses.
    EXPECT_TRUE(s.stat_files().empty());
    EXPECT_TRUE(ignored_addresses(f).empty());
}

INSTANTIATE_TEST_SUITE_P(
    HandleSettingPiece, InvalidKeyword,
    ::testing::Values(InvalidKeywordRow{"UnknownWord", "foo bar\n", "foo"},
                      InvalidKeywordRow{"KeywordWithALetterMore", "Statfiles a.dat\n", "Statfiles"},
                      InvalidKeywordRow{"KeywordCutShort", "stat a.dat\n", "stat"},
                      InvalidKeywordRow{"KeywordSplitInTwo", "ignore node 1\n", "ignore"},
                      InvalidKeywordRow{"PrintfDirectivesAreText", "  %s%n%d statfile\n", "%s%n%d"},
                      InvalidKeywordRow{"HighBytes", "\xff\xfe\n", "\xff\xfe"},
                      InvalidKeywordRow{"AllAlone", "all\n", "all"}),
    [](const ::testing::TestParamInfo<InvalidKeywordRow>& row) { return row.param.name; });

TEST(HandleSettingPiece, AKeywordLaterOnTheLineIsAnArgument) {
    Settings s;
    std::vector<WrittenFilter> f;
    // Only the first token is looked up as a keyword. After statfile both ignorenode and 1:2/3 are
    // plain file names, and no address is read from the second one.
    EXPECT_EQ(handle(s, "statfile ignorenode 1:2/3\n", &f),
              "   Statfile     : ignorenode\r\n   Statfile     : 1:2/3\r\n");
    EXPECT_TRUE(ignored_addresses(f).empty());
    EXPECT_EQ(handle(s, "ignorearea hubarea FOO\n", &f), "");
    // The filters stand in the order they were written, unlike the statistics files, which are
    // listed newest first.
    EXPECT_EQ(names(f, List::ignored_area), (std::vector<std::string>{"hubarea", "FOO"}));
    EXPECT_TRUE(names(f, List::hub_area).empty());
    // The word hubarea as an argument must not switch the hubs on either.
    EXPECT_FALSE(hubs_every_area(s));
}

TEST(HandleSettingPiece, AKeywordWithoutArgumentsDoesNothing) {
    Settings s;
    std::vector<WrittenFilter> f;
    // Four different nonzero parts, so a bare addnode that cleared or changed any one of them
    // would show in the last check.
    s.set_added_node({7, 8, 9, 10});
    // A comment or a separator directly after the keyword counts as no argument too. Such a line
    // is silent, so leaving out the argument is no error.
    for (const char* piece : {"statfile\n", "ignorenode\n", "ignorearea\n", "hubarea\n",
                              "addnode\n", "statfile ; a.dat\n", "ADDNODE,\n"}) {
        EXPECT_EQ(handle(s, piece, &f), "") << piece;
    }
    EXPECT_TRUE(s.stat_files().empty());
    EXPECT_TRUE(ignored_addresses(f).empty());
    EXPECT_TRUE(names(f, List::ignored_area).empty());
    EXPECT_TRUE(names(f, List::hub_area).empty());
    EXPECT_EQ(s.added_node(), (NodeAddress{7, 8, 9, 10}));
}

// ---------------------------------------------------------------------------
// ignorenode
// ---------------------------------------------------------------------------

TEST(IgnoreNode, WorkingAddressCarriesPartsAlongTheLine) {
    Settings s;
    std::vector<WrittenFilter> f;
    // Parts that a token does not write are taken from the address before it. "5" replaces the
    // node and keeps the point, 1:2/3.4 becoming 1:2/5.4, and ".6" then replaces only the point,
    // giving 1:2/5.6.
    EXPECT_EQ(handle(s, "ignorenode 1:2/3.4 5 .6\n", &f),
              "   Ignoring node: 1:2/3.4\n\r"
              "   Ignoring node: 1:2/5.4\n\r"
              "   Ignoring node: 1:2/5.6\n\r");
    // Each address is kept as it stood when its token was read, so later tokens do not change the
    // earlier entries.
    EXPECT_EQ(ignored_addresses(f),
              (std::vector<NodeAddress>{{1, 2, 3, 4}, {1, 2, 5, 4}, {1, 2, 5, 6}}));
}

TEST(IgnoreNode, NothingCarriesOverToTheNextLine) {
    Settings s;
    std::vector<WrittenFilter> f;
    handle(s, "ignorenode 1:2/3.4 5 .6\n", &f);
    // The working address lasts for one piece. Carried over from the line before, "7" would have
    // given 1:2/7.6 instead of 0:0/7.0.
    EXPECT_EQ(handle(s, "ignorenode 7\n", &f), "   Ignoring node: 0:0/7.0\n\r");
    EXPECT_EQ(ignored_addresses(f).back(), (NodeAddress{0, 0, 7, 0}));
}

TEST(IgnoreNode, FirstAddressStartsFromZerosNotFromTheAddedNode) {
    Settings s;
    s.set_added_node({2, 250, 100, 3});
    // With the added node as its start, ".5" would become 2:250/100.5. The parts left out are
    // zeros instead.
    EXPECT_EQ(handle(s, "ignorenode .5\n"), "   Ignoring node: 0:0/0.5\n\r");
    // Without a colon the number before the slash is the second part, so the first stays 0. The
    // point is 0 as well: the .5 of the previous line is not kept.
    EXPECT_EQ(handle(s, "ignorenode 9/8\n"), "   Ignoring node: 0:9/8.0\n\r");
    // The influence is ruled out in the other direction too: ignorenode leaves the added node as
    // it was.
    EXPECT_EQ(s.added_node(), (NodeAddress{2, 250, 100, 3}));
}

TEST(IgnoreNode, DuplicatesAreHeldTwice) {
    Settings s;
    std::vector<WrittenFilter> f;
    // The same address twice in one line and once more in the next. No check for an existing entry
    // is made, so the list grows by one for each token.
    handle(s, "ignorenode 1:2/3 1:2/3\n", &f);
    handle(s, "ignorenode 1:2/3\n", &f);
    EXPECT_EQ(ignored_addresses(f),
              (std::vector<NodeAddress>{{1, 2, 3, 0}, {1, 2, 3, 0}, {1, 2, 3, 0}}));
}

TEST(IgnoreNode, MalformedTextDrawsNoMessage) {
    Settings s;
    // Text that is no number counts as 0 for the part it stands in. "abc" sets the node to 0 and
    // keeps the point, giving 1:2/0.4. "x:y" sets the first part and the node to 0 but leaves the
    // 2, as no slash was written, giving 0:2/0.4.
    EXPECT_EQ(handle(s, "ignorenode 1:2/3.4 abc x:y\n"),
              "   Ignoring node: 1:2/3.4\n\r"
              "   Ignoring node: 1:2/0.4\n\r"
              "   Ignoring node: 0:2/0.4\n\r");
}

// ---------------------------------------------------------------------------
// ignorearea, hubarea
// ---------------------------------------------------------------------------

TEST(IgnoreArea, AllSetsTheFlagAndNamesStillGoIn) {
    Settings s;
    std::vector<WrittenFilter> f;
    // The word sets a flag and is not stored as a name. Neither is there an echo, so the predicate
    // is the only sign of it.
    EXPECT_EQ(handle(s, "ignorearea all\n", &f), "");
    EXPECT_TRUE(ignores_every_area(s));
    EXPECT_TRUE(names(f, List::ignored_area).empty());
    EXPECT_EQ(handle(s, "ignorearea FOO\n", &f), "");
    // An all in the middle does not end the line: b behind it is still listed. The flag is already
    // set by then, which does not keep names out of the list.
    EXPECT_EQ(handle(s, "ignorearea A ALL b\n", &f), "");
    EXPECT_EQ(names(f, List::ignored_area), (std::vector<std::string>{"FOO", "A", "b"}));
    EXPECT_FALSE(hubs_every_area(s));
}

TEST(IgnoreArea, NamesKeepTheirCaseAndDuplicates) {
    Settings s;
    std::vector<WrittenFilter> f;
    // Three spellings of one name make three entries. Matching ignores the case of ASCII letters,
    // but the list keeps what was written.
    handle(s, "ignorearea Net_Dev net_dev NET_DEV\n", &f);
    EXPECT_EQ(names(f, List::ignored_area),
              (std::vector<std::string>{"Net_Dev", "net_dev", "NET_DEV"}));
    EXPECT_FALSE(ignores_every_area(s));
}

TEST(IgnoreArea, OnlyTheWordAllIsSpecial) {
    Settings s;
    std::vector<WrittenFilter> f;
    // The word has to match as a whole: a dot more, a letter more or a letter less makes it an
    // ordinary name. 0xC1 is 'A' with the top bit set and is not folded into one.
    handle(s, "ignorearea all. alls al \xc1LL\n", &f);
    EXPECT_FALSE(ignores_every_area(s));
    EXPECT_EQ(names(f, List::ignored_area),
              (std::vector<std::string>{"all.", "alls", "al", "\xc1LL"}));
    // The word folds like the keywords do, so any mix of cases works.
    handle(s, "ignorearea aLl\n", &f);
    EXPECT_TRUE(ignores_every_area(s));
}

TEST(HubArea, EchoesEachNamedAreaButNotAll) {
    Settings s;
    std::vector<WrittenFilter> f;
    // ALL is left out of both the echo and the list, while the names around it go into both.
    // ignorearea treats its names alike but echoes none of them.
    EXPECT_EQ(handle(s, "hubarea X ALL y\n", &f), "   Hubbing Area : X\r\n   Hubbing Area : y\r\n");
    EXPECT_TRUE(hubs_every_area(s));
    EXPECT_EQ(names(f, List::hub_area), (std::vector<std::string>{"X", "y"}));
    // Each keyword has a flag of its own. Setting the one for hubs must not make every area
    // ignored.
    EXPECT_FALSE(ignores_every_area(s));
    EXPECT_TRUE(names(f, List::ignored_area).empty());
}

TEST(HubArea, AllAloneSetsTheFlagSilently) {
    Settings s;
    std::vector<WrittenFilter> f;
    // Nothing on the console shows that all areas are now hubbed, so the flag has to be checked
    // through the predicate.
    EXPECT_EQ(handle(s, "hubarea ALL\n", &f), "");
    EXPECT_TRUE(hubs_every_area(s));
    EXPECT_TRUE(names(f, List::hub_area).empty());
}

TEST(HubArea, NameIsEchoedByteForByte) {
    Settings s;
    std::vector<WrittenFilter> f;
    // The byte 0xE9 and the "%s" reach the console unchanged, which means the name is not used as
    // a format string.
    EXPECT_EQ(handle(s, "hubarea Caf\xe9%s\n", &f), "   Hubbing Area : Caf\xe9%s\r\n");
    EXPECT_EQ(names(f, List::hub_area), (std::vector<std::string>{"Caf\xe9%s"}));
}

// ---------------------------------------------------------------------------
// addnode
// ---------------------------------------------------------------------------

TEST(AddNode, OnlyTheFirstArgumentCounts) {
    Settings s;
    // The second address is dropped without a message, where ignorenode would have taken it as a
    // further node.
    EXPECT_EQ(handle(s, "addnode 2:250/100 2:250/101\n"),
              "   Adding node  : 2:250/100.0 to non-Passthru areas.\n\r");
    EXPECT_EQ(s.added_node(), (NodeAddress{2, 250, 100, 0}));
}

TEST(AddNode, StartsFromTheCurrentAddedNode) {
    Settings s;
    // Leaves 2:250/100.0 as the start for the lines below. Unlike the working address of
    // ignorenode, the added node lives on from piece to piece.
    handle(s, "addnode 2:250/100 2:250/101\n");
    // Each line changes only the parts it writes: "5" gives 2:250/5.0, ".7" gives 2:250/5.7, and
    // "9" gives 2:250/9.7 with the point kept.
    EXPECT_EQ(handle(s, "addnode 5\n"), "   Adding node  : 2:250/5.0 to non-Passthru areas.\n\r");
    EXPECT_EQ(s.added_node(), (NodeAddress{2, 250, 5, 0}));
    EXPECT_EQ(handle(s, "addnode .7\n"), "   Adding node  : 2:250/5.7 to non-Passthru areas.\n\r");
    EXPECT_EQ(handle(s, "addnode 9\n"), "   Adding node  : 2:250/9.7 to non-Passthru areas.\n\r");
    // A dot with nothing behind it writes the point as 0. Without the dot the 7 from the line
    // before would stay and give 3:4/5.7.
    EXPECT_EQ(handle(s, "addnode 3:4/5.\n"),
              "   Adding node  : 3:4/5.0 to non-Passthru areas.\n\r");
    EXPECT_EQ(s.added_node(), (NodeAddress{3, 4, 5, 0}));
}

TEST(AddNode, StartsFromZerosAtProgramStart) {
    Settings s;
    // A new Settings holds 0:0/0.0, so the parts that are not written come out as zeros.
    EXPECT_EQ(handle(s, "addnode 100\n"), "   Adding node  : 0:0/100.0 to non-Passthru areas.\n\r");
    EXPECT_EQ(s.added_node(), (NodeAddress{0, 0, 100, 0}));
}

TEST(AddNode, DoesNotUseTheIgnoreNodeWorkingAddress) {
    Settings s;
    std::vector<WrittenFilter> f;
    handle(s, "ignorenode 1:2/3.4\n", &f);
    // Taken from the ignored node, "5" would have become 1:2/5.4. The result 0:0/5.0 shows that
    // the two keywords work from separate addresses.
    EXPECT_EQ(handle(s, "addnode 5\n", &f), "   Adding node  : 0:0/5.0 to non-Passthru areas.\n\r");
    EXPECT_EQ(ignored_addresses(f), (std::vector<NodeAddress>{{1, 2, 3, 4}}));
}

// One address line of ignorenode or addnode: its echo, and the address it
// keeps (the newest ignored node, or the added node). The echo shows each
// part as a signed 16-bit number; "all" is an address, not a flag.
struct AddressLineRow {
    const char* name;
    // Given to the Settings before the line is read. For an addnode row it supplies the parts the
    // line leaves out; for an ignorenode row it must come through unchanged.
    NodeAddress added_before;
    const char* piece;
    const char* echo;
    // Holds the parts as unsigned 16-bit numbers, so it can look unlike the echo of the same row:
    // 65535 is kept where -1 is printed.
    NodeAddress kept;
};

void PrintTo(const AddressLineRow& row, std::ostream* os) { *os << row.name; }

// Decides which list the row is checked against. The test is a plain prefix match, so a row has to
// write the keyword in lower case and without a separator in front, or it is checked as an addnode
// line.
bool is_ignorenode(const AddressLineRow& row) {
    return std::string_view(row.piece).starts_with("ignorenode");
}

class AddressLine : public ::testing::TestWithParam<AddressLineRow> {};

TEST_P(AddressLine, IsEchoedAndKept) {
    const AddressLineRow& row = GetParam();
    Settings s;
    std::vector<WrittenFilter> f;
    s.set_added_node(row.added_before);
    // The echo is checked for the whole line, the address only for its last token. A row with two
    // addresses therefore has two lines in echo but one value in kept.
    EXPECT_EQ(handle(s, row.piece, &f), row.echo);
    const std::vector<NodeAddress> ignored = ignored_addresses(f);
    if (is_ignorenode(row)) {
        // An ASSERT, because back() on an empty vector is undefined.
        ASSERT_FALSE(ignored.empty());
        EXPECT_EQ(ignored.back(), row.kept);
        // Each branch also checks that the other keyword's result was not touched: the added node
        // here, the ignored nodes below.
        EXPECT_EQ(s.added_node(), row.added_before);
    } else {
        EXPECT_EQ(s.added_node(), row.kept);
        EXPECT_TRUE(ignored.empty());
    }
}

// Parts are reduced to 16 bits when read and taken as signed when echoed. 65536 becomes 0, -1 is
// kept as 65535, and from 32768 up the echo is the number less 65536: 40000 prints as 40000 -
// 65536 = -25536. The "all" rows behave like any text that is no number, writing 0 into the node
// alone, so 2:250/100.1 becomes 2:250/0.1.
INSTANTIATE_TEST_SUITE_P(
    HandleSettingPiece, AddressLine,
    ::testing::Values(AddressLineRow{"IgnoreNodeAllIsAnAddress",
                                     {},
                                     "ignorenode all\n",
                                     "   Ignoring node: 0:0/0.0\n\r",
                                     {0, 0, 0, 0}},
                      AddressLineRow{"IgnoreNodeAllAfterAnAddressIsItsNodeZero",
                                     {},
                                     "ignorenode 1:2/3.4 all\n",
                                     "   Ignoring node: 1:2/3.4\n\r   Ignoring node: 1:2/0.4\n\r",
                                     {1, 2, 0, 4}},
                      AddressLineRow{"AddNodeAllIsAnAddress",
                                     {2, 250, 100, 1},
                                     "addnode all\n",
                                     "   Adding node  : 2:250/0.1 to non-Passthru areas.\n\r",
                                     {2, 250, 0, 1}},
                      AddressLineRow{"IgnoreNodeEchoesANumberPast32767AsNegative",
                                     {},
                                     "ignorenode 65535\n",
                                     "   Ignoring node: 0:0/-1.0\n\r",
                                     {0, 0, 65535, 0}},
                      AddressLineRow{"IgnoreNodeEchoesAPointOfMinusOne",
                                     {},
                                     "ignorenode 32768:32767/65536.-1\n",
                                     "   Ignoring node: -32768:32767/0.-1\n\r",
                                     {32768, 32767, 0, 65535}},
                      AddressLineRow{"IgnoreNodeEchoesAPointOf32768AsNegative",
                                     {},
                                     "ignorenode 32768:32767/65536.32768\n",
                                     "   Ignoring node: -32768:32767/0.-32768\n\r",
                                     {32768, 32767, 0, 32768}},
                      AddressLineRow{"IgnoreNodeEchoesNegativePartsAsWritten",
                                     {},
                                     "ignorenode -1:-2/-3\n",
                                     "   Ignoring node: -1:-2/-3.0\n\r",
                                     {65535, 65534, 65533, 0}},
                      AddressLineRow{
                          "AddNodeEchoesEveryPartSigned",
                          {},
                          "addnode 65535:32768/65535.40000\n",
                          "   Adding node  : -1:-32768/-1.-25536 to non-Passthru areas.\n\r",
                          {65535, 32768, 65535, 40000}}),
    [](const ::testing::TestParamInfo<AddressLineRow>& row) { return row.param.name; });

// ---------------------------------------------------------------------------
// statfile
// ---------------------------------------------------------------------------

TEST(StatFile, NamesAreEchoedInOrderAndListedNewestFirst) {
    Settings s;
    // The comma separates just as a blank does, and old.dat is lost with its comment. The echoes
    // follow the order of writing, the reverse of the list checked next.
    EXPECT_EQ(handle(s, "STATFILE a.dat,b.dat ; old.dat\n"),
              "   Statfile     : a.dat\r\n   Statfile     : b.dat\r\n");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"b.dat", "a.dat"}));
    // A later line also puts its name in front, so the order runs over the whole text and not just
    // within one line.
    handle(s, "statfile c.dat\n");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"c.dat", "b.dat", "a.dat"}));
}

TEST(StatFile, AllIsAFileNameAndDuplicatesAreKept) {
    Settings s;
    // Here all has no special meaning in any spelling. It is echoed and listed like other names,
    // and it must not reach the flags of the two area lists.
    EXPECT_EQ(handle(s, "statfile all ALL all\n"),
              "   Statfile     : all\r\n   Statfile     : ALL\r\n   Statfile     : all\r\n");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"all", "ALL", "all"}));
    EXPECT_FALSE(ignores_every_area(s));
    EXPECT_FALSE(hubs_every_area(s));
}

TEST(StatFile, NameIsNotTriedHere) {
    Settings s;
    // The directory is not there, yet the line draws no error: reading a setting only records the
    // name.
    EXPECT_EQ(handle(s, "statfile /no/such/dir/x.dat\n"),
              "   Statfile     : /no/such/dir/x.dat\r\n");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"/no/such/dir/x.dat"}));
}

TEST(StatFile, ANamedFileStaysNamed) {
    Settings s;
    handle(s, "statfile a\n");
    // Neither an empty statfile line nor an invalid keyword takes back a name given before.
    handle(s, "statfile\n");
    handle(s, "foo\n");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"a"}));
}

TEST(HandleSettingPiece, ListsAreIndependent) {
    Settings s;
    std::vector<WrittenFilter> f;
    handle(s, "ignorearea A\n", &f);
    handle(s, "hubarea B\n", &f);
    handle(s, "statfile C\n", &f);
    handle(s, "ignorenode 1:2/3\n", &f);
    // Four keywords filled one Settings and one filter list. Each check asks for a single kind, so
    // a name filed under the wrong keyword would show up as one too many or one missing.
    EXPECT_EQ(names(f, List::ignored_area), (std::vector<std::string>{"A"}));
    EXPECT_EQ(names(f, List::hub_area), (std::vector<std::string>{"B"}));
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"C"}));
    EXPECT_EQ(ignored_addresses(f), (std::vector<NodeAddress>{{1, 2, 3, 0}}));
    // None of the four lines is an addnode, so the added node is still all zeros, even after an
    // ignorenode.
    EXPECT_EQ(s.added_node(), (NodeAddress{}));
}

// ---------------------------------------------------------------------------
// Predicates
// ---------------------------------------------------------------------------

// ignorearea and hubarea fill two lists that match area names the same way.
struct AreaList {
    // First half of the test's name, put before the row's name.
    const char* name;
    const char* keyword;
    // A pointer to the member function lets one test body serve both keywords. It is called as
    // (s.*list.matches)(area).
    bool (Settings::*matches)(std::string_view) const;
    bool (Settings::*other_matches)(std::string_view) const;  // the other list's predicate
};

// The two entries mirror each other: what matches for one is other_matches for the other. Swapping
// the pair in only one of them would make its rows ask the wrong list.
const AreaList ignored_areas{"IgnoredAreas", "ignorearea", &Settings::is_area_ignored,
                             &Settings::is_hub_area};
const AreaList hub_areas{"HubAreas", "hubarea", &Settings::is_hub_area, &Settings::is_area_ignored};

// The names after the keyword, an area name asked about, and whether it matches.
struct AreaMatchRow {
    const char* name;
    // Put behind the keyword as it stands, so it can hold several names separated by blanks, or be
    // empty for a keyword without arguments.
    const char* listed;
    std::string_view area;
    bool matches;
};

// GoogleTest prints a tuple element by element, so each of the two types needs its own PrintTo to
// be readable in a failure.
void PrintTo(const AreaList& list, std::ostream* os) { *os << list.keyword; }
void PrintTo(const AreaMatchRow& row, std::ostream* os) { *os << row.name; }

class AreaPredicates : public ::testing::TestWithParam<std::tuple<AreaList, AreaMatchRow>> {};

TEST_P(AreaPredicates, MatchOnlyTheirOwnList) {
    const auto& [list, row] = GetParam();
    Settings s;
    // The list is filled through the keyword itself, so the row also covers the way from the
    // written name to the match. An empty listed gives "ignorearea \n", which adds nothing.
    handle(s, std::string(list.keyword) + " " + row.listed + "\n");
    EXPECT_EQ((s.*list.matches)(row.area), row.matches);
    // Expected false in every row, also where the word is all: neither a name nor the flag may be
    // seen through the other list.
    EXPECT_FALSE((s.*list.other_matches)(row.area));
}

// Combine runs each of the 17 rows with both lists, 34 tests in all. Names match whole, with a to
// z folded onto A to Z and all other bytes compared as they are. An empty name therefore matches
// only through the all-flag. The literal "NET\x7f" "DEV" is split because D and E are hex digits
// and would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Predicates, AreaPredicates,
    ::testing::Combine(
        ::testing::Values(ignored_areas, hub_areas),
        ::testing::Values(
            AreaMatchRow{"NothingListedMatchesNothing", "", "FOO", false},
            AreaMatchRow{"UpperCaseMatches", "Net_Dev caf\xe9", "NET_DEV", true},
            AreaMatchRow{"LowerCaseMatches", "Net_Dev caf\xe9", "net_dev", true},
            AreaMatchRow{"UpperCaseMatchesAroundADot", "Tech.Talk \xe0la", "TECH.TALK", true},
            AreaMatchRow{"LowerCaseMatchesAroundADot", "Tech.Talk \xe0la", "tech.talk", true},
            AreaMatchRow{"AsciiLettersFoldBehindAHighByte", "Tech.Talk \xe0la", "\xe0LA", true},
            AreaMatchRow{"AsciiLettersFoldBeforeAHighByte", "Net_Dev caf\xe9", "CAF\xe9", true},
            // 0xE9/0xC9 and 0xE0/0xC0: Latin-1 case pairs, not folded.
            AreaMatchRow{"Latin1IsNotFoldedWithAscii", "Net_Dev caf\xe9", "CAF\xc9", false},
            AreaMatchRow{"Latin1UpperCaseIsNotItsLowerCase", "Net_Dev caf\xe9", "caf\xc9", false},
            AreaMatchRow{"Latin1UpperCaseFirstIsNotItsLowerCase", "Tech.Talk \xe0la", "\xc0LA",
                         false},
            AreaMatchRow{"PrefixDoesNotMatch", "Net_Dev caf\xe9", "NET_DE", false},
            AreaMatchRow{"TrailingBlankDoesNotMatch", "Net_Dev caf\xe9", "NET_DEV ", false},
            // 0x7F is '_' with bit 5 set: folding is no bit trick.
            AreaMatchRow{"DeleteIsNoCaseOfUnderscore", "Net_Dev caf\xe9",
                         "NET\x7f"
                         "DEV",
                         false},
            AreaMatchRow{"UnderscoreIsNoDot", "Tech.Talk \xe0la", "TECH_TALK", false},
            AreaMatchRow{"EmptyNameMatchesNoListedName", "Net_Dev caf\xe9", "", false},
            AreaMatchRow{"AllMatchesAnyArea", "all", "ANYTHING", true},
            AreaMatchRow{"AllMatchesEvenTheEmptyName", "all", "", true})),
    [](const ::testing::TestParamInfo<std::tuple<AreaList, AreaMatchRow>>& row) {
        // Both parts are needed for a unique name, since each row appears once per list:
        // IgnoredAreas_PrefixDoesNotMatch and HubAreas_PrefixDoesNotMatch.
        return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
    });

TEST(Predicates, IsNodeIgnoredNeedsAllFourParts) {
    Settings s;
    // Asked before anything is listed: an empty list must not match the zero address, although
    // that is the value of an unset one.
    EXPECT_FALSE(s.is_node_ignored({0, 0, 0, 0}));
    handle(s, "ignorenode 2:250/101 1:2/3.4\n");
    EXPECT_TRUE(s.is_node_ignored({2, 250, 101, 0}));
    EXPECT_TRUE(s.is_node_ignored({1, 2, 3, 4}));
    EXPECT_FALSE(s.is_node_ignored({2, 250, 101, 1}));  // a point is a node of its own
    // The zero point is no wildcard in this direction either: 1:2/3.4 is listed, 1:2/3.0 is not.
    EXPECT_FALSE(s.is_node_ignored({1, 2, 3, 0}));
    EXPECT_FALSE(s.is_node_ignored({3, 250, 101, 0}));
    EXPECT_FALSE(s.is_node_ignored({0, 0, 0, 0}));
    // Mixes the first three parts of one entry with the point of the other. All four have to come
    // from the same entry.
    EXPECT_FALSE(s.is_node_ignored({2, 250, 101, 4}));
}

TEST(Predicates, IgnoreNodeAllIgnoresOnlyTheZeroAddress) {
    Settings s;
    // The word is read as an address whose node is 0, and with the other parts starting at zero
    // the entry is 0:0/0.0. There is no flag for nodes as there is for areas.
    handle(s, "ignorenode all\n");
    EXPECT_TRUE(s.is_node_ignored({0, 0, 0, 0}));
    EXPECT_FALSE(s.is_node_ignored({1, 2, 3, 0}));
}

TEST(Predicates, IgnoreNodeWorkingAddressesAreAllIgnored) {
    Settings s;
    handle(s, "ignorenode 1:2/3.4 5 .6\n");
    EXPECT_TRUE(s.is_node_ignored({1, 2, 3, 4}));
    EXPECT_TRUE(s.is_node_ignored({1, 2, 5, 4}));
    EXPECT_TRUE(s.is_node_ignored({1, 2, 5, 6}));
    // "5" took over the point 4 from the address before it, so 1:2/5.0 was never on the list.
    EXPECT_FALSE(s.is_node_ignored({1, 2, 5, 0}));
    // ".6" likewise stands for 1:2/5.6 and not for a bare point with zeros in front.
    EXPECT_FALSE(s.is_node_ignored({0, 0, 0, 6}));
}

// ---------------------------------------------------------------------------
// read_settings on files
// ---------------------------------------------------------------------------

const std::string banner =
    std::string(" + Tarnwick v") + program_version + " (Jul 29 1992), Begin;\r\n\r\n";
// The same text as in setting_pieces_test.cpp, where it is the whole console for an empty text.
// Here it comes after the banner.
const std::string no_stat_files = " ! No Statistics files specified.\r\n";

// Gives each test a directory of its own, a way to put a file there and a way to read one. write
// returns a full path for read, so most tests do not depend on the current directory.
class ReadSettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test programs running side by side apart, and the test's name
        // keeps the tests of one program apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("tarnwick-settings-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process numbers are used again, so an earlier run that was broken off may have left a
        // directory of this name. Its files could, for example, make a file that should be missing
        // exist.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed removal does not turn a
        // passed test into a failed one.
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string write(const std::string& name, const std::string& content) {
        const std::filesystem::path path = dir_ / name;
        // Binary mode keeps carriage returns, Ctrl-Z and NUL bytes as given. The stream is a
        // temporary that is destroyed at the end of this statement, so the file is flushed and
        // closed before its path is handed out.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // The filters the reading kept as written go to `filters` when given.
    std::string read(const char* name, Settings& s, SettingsStatus& status,
                     std::vector<WrittenFilter>* filters = nullptr) {
        // The return value is the console text, so the status and the filters have to leave
        // through the parameters.
        return capture([&](std::FILE* stream) {
            const Console console(stream);
            Diagnostics diagnostics(console);
            SettingsReading reading(console, diagnostics);
            status = read_settings(name, s, reading);
            // reading ends with the callback, so its filters are copied out here. The assignment
            // replaces what the caller's vector held instead of adding to it.
            if (filters != nullptr) *filters = reading.filters;
        });
    }

    std::filesystem::path dir_;
};

TEST_F(ReadSettingsFile, PrintsBannerEchoesAndReturnsOk) {
    // Uses each of the five keywords at least once, with a comment first and CR LF line ends, so
    // this is the test for the whole way from a file to the settings.
    const std::string path = write("hub.cfg",
                                   "; hub\r\n"
                                   "ignorenode 1:2/3.4 5\r\n"
                                   "ignorearea LOCAL\r\n"
                                   "hubarea Tech\r\n"
                                   "addnode 2:250/100\r\n"
                                   "statfile a.dat b.dat\r\n"
                                   "statfile c.dat\r\n");
    Settings s;
    std::vector<WrittenFilter> f;
    SettingsStatus status{};
    const std::string console = read(path.c_str(), s, status, &f);
    EXPECT_EQ(status, SettingsStatus::ok);
    // The echoes come in the order of the file, after the banner. "ignorearea LOCAL" has no line
    // here, since that keyword prints nothing, and is checked through the filters below.
    EXPECT_EQ(console, banner +
                           "   Ignoring node: 1:2/3.4\n\r"
                           "   Ignoring node: 1:2/5.4\n\r"
                           "   Hubbing Area : Tech\r\n"
                           "   Adding node  : 2:250/100.0 to non-Passthru areas.\n\r"
                           "   Statfile     : a.dat\r\n"
                           "   Statfile     : b.dat\r\n"
                           "   Statfile     : c.dat\r\n");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"c.dat", "b.dat", "a.dat"}));
    EXPECT_EQ(names(f, List::ignored_area), (std::vector<std::string>{"LOCAL"}));
    EXPECT_EQ(names(f, List::hub_area), (std::vector<std::string>{"Tech"}));
    EXPECT_EQ(ignored_addresses(f), (std::vector<NodeAddress>{{1, 2, 3, 4}, {1, 2, 5, 4}}));
    EXPECT_EQ(s.added_node(), (NodeAddress{2, 250, 100, 0}));
}

TEST_F(ReadSettingsFile, MissingFileGivesTheOpenErrorAndNoBanner) {
    // The path is only put together and no file is written there. The directory itself exists, so
    // only the file is missing.
    const std::string path = (dir_ / "missing.cfg").string();
    Settings s;
    SettingsStatus status{};
    // The whole console is this one line, so the banner must not be printed before the file has
    // been opened.
    EXPECT_EQ(read(path.c_str(), s, status), "Error opening `" + path + "'!\n\r");
    EXPECT_EQ(status, SettingsStatus::cannot_open);
}

TEST_F(ReadSettingsFile, DirectoryCannotBeOpened) {
    // On Linux fopen opens a directory for reading without an error and only the reads fail. Left
    // at that, the result would be the one for a text that names no statistics file, so
    // read_settings has to tell a directory apart.
    std::filesystem::create_directory(dir_ / "sub.cfg");
    const std::string path = (dir_ / "sub.cfg").string();
    Settings s;
    SettingsStatus status{};
    EXPECT_EQ(read(path.c_str(), s, status), "Error opening `" + path + "'!\n\r");
    EXPECT_EQ(status, SettingsStatus::cannot_open);
}

TEST_F(ReadSettingsFile, NameIsPrintedAsGiven) {
    Settings s;
    SettingsStatus status{};
    // The name goes into the message as plain text. As a format string its "%s" would read an
    // argument that was not passed.
    EXPECT_EQ(read("no such %s file", s, status), "Error opening `no such %s file'!\n\r");
    EXPECT_EQ(status, SettingsStatus::cannot_open);
}

TEST_F(ReadSettingsFile, NoNameMeansTarnwickCfgInTheCurrentDirectory) {
    write("TARNWICK.CFG", "statfile default.dat\n");
    const auto saved = std::filesystem::current_path();
    // The current directory belongs to the whole process, so it is saved before and put back right
    // after the read. Otherwise later tests would start inside a directory that TearDown removes.
    std::filesystem::current_path(dir_);
    Settings s;
    SettingsStatus status{};
    // A null name selects the default file, which is looked for relative to the current directory.
    const std::string console = read(nullptr, s, status);
    std::filesystem::current_path(saved);
    EXPECT_EQ(status, SettingsStatus::ok);
    EXPECT_EQ(console, banner + "   Statfile     : default.dat\r\n");
}

TEST_F(ReadSettingsFile, NoNameAndNoDefaultFile) {
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    Settings s;
    SettingsStatus status{};
    // The directory is new and empty, so the default file cannot be found. The message names it
    // although the caller gave no name.
    const std::string console = read(nullptr, s, status);
    std::filesystem::current_path(saved);
    EXPECT_EQ(status, SettingsStatus::cannot_open);
    EXPECT_EQ(console, "Error opening `TARNWICK.CFG'!\n\r");
}

TEST_F(ReadSettingsFile, EmptyFileNamesNoStatisticsFile) {
    const std::string path = write("empty.cfg", "");
    Settings s;
    SettingsStatus status{};
    // An empty file is still one that opened, so the banner is printed and only then the message.
    // That is what sets this case apart from a missing file.
    EXPECT_EQ(read(path.c_str(), s, status), banner + no_stat_files);
    EXPECT_EQ(status, SettingsStatus::no_stat_files);
}

TEST_F(ReadSettingsFile, NoStatisticsFileMessageComesAfterAllEchoes) {
    // A bare statfile and one in a comment both name nothing, so the file counts as having no
    // statistics file although the word is in it twice. The bad keyword in between stops neither
    // the reading nor the later echo.
    const std::string path = write("hub.cfg",
                                   "hubarea A\n"
                                   "statfile\n"
                                   "; statfile x.dat\n"
                                   "bogus\n"
                                   "addnode 1:2/3\n");
    Settings s;
    SettingsStatus status{};
    EXPECT_EQ(read(path.c_str(), s, status),
              banner +
                  "   Hubbing Area : A\r\n"
                  "Invalid keyword in config file: `bogus'\n\r"
                  "   Adding node  : 1:2/3.0 to non-Passthru areas.\n\r" +
                  no_stat_files);
    EXPECT_EQ(status, SettingsStatus::no_stat_files);
}

// Reading a file first empties the three filter sets and the two all-flags,
// and its reading keeps only its own filters as written; added_node and
// stat_files are left alone.
TEST_F(ReadSettingsFile, StartsFromEmptyFiltersButKeepsTheRest) {
    Settings s;
    std::vector<WrittenFilter> f;
    // These lines go into s directly and leave one entry or flag of each kind from before the
    // read. They are not recorded in f, so what f holds later can only come from the file.
    handle(s, "ignorenode 9:9/9\n");
    handle(s, "ignorearea all OLD\n");
    handle(s, "hubarea all OLDHUB\n");
    handle(s, "addnode 2:250/100.3\n");
    handle(s, "statfile old.dat\n");
    // "addnode 7" writes only the node. The result 2:250/7.3 therefore proves that the added node
    // from before the read was kept as the starting point.
    const std::string path = write("hub.cfg", "addnode 7\nhubarea NEW\n");
    SettingsStatus status{};
    const std::string console = read(path.c_str(), s, status, &f);
    // There is no message about missing statistics files, though the file has no statfile line:
    // the name from before the read counts.
    EXPECT_EQ(console, banner +
                           "   Adding node  : 2:250/7.3 to non-Passthru areas.\n\r"
                           "   Hubbing Area : NEW\r\n");
    EXPECT_EQ(status, SettingsStatus::ok);  // old.dat is still named
    EXPECT_TRUE(ignored_addresses(f).empty());
    EXPECT_TRUE(names(f, List::ignored_area).empty());
    EXPECT_FALSE(ignores_every_area(s));
    EXPECT_EQ(names(f, List::hub_area), (std::vector<std::string>{"NEW"}));
    EXPECT_FALSE(hubs_every_area(s));
    EXPECT_EQ(s.added_node(), (NodeAddress{2, 250, 7, 3}));
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"old.dat"}));
    // f shows only what the reading recorded. Whether the old entries are really gone from s can
    // be seen only by asking its predicates.
    EXPECT_FALSE(s.is_node_ignored({9, 9, 9, 0}));
    EXPECT_FALSE(s.is_area_ignored("OLD"));
    EXPECT_FALSE(s.is_hub_area("OLDHUB"));
    EXPECT_TRUE(s.is_hub_area("NEW"));
}

TEST_F(ReadSettingsFile, FilterListsAreEmptiedEvenWhenTheFileIsMissing) {
    Settings s;
    std::vector<WrittenFilter> f;
    handle(s, "ignorenode 9:9/9\n");
    handle(s, "ignorearea all OLD\n");
    handle(s, "hubarea all OLDHUB\n");
    SettingsStatus status{};
    // The string made from the path is a temporary that lives until the end of this statement, so
    // the pointer stays valid for the whole call. The console text is not needed here.
    read((dir_ / "missing").string().c_str(), s, status, &f);
    EXPECT_EQ(status, SettingsStatus::cannot_open);
    EXPECT_TRUE(ignored_addresses(f).empty());
    EXPECT_TRUE(names(f, List::ignored_area).empty());
    EXPECT_TRUE(names(f, List::hub_area).empty());
    // The flags and the entries are gone although nothing could be read, so a failed read does not
    // leave the old filters in force. A caller that wants to keep them must not read into the same
    // Settings.
    EXPECT_FALSE(ignores_every_area(s));
    EXPECT_FALSE(hubs_every_area(s));
    EXPECT_FALSE(s.is_node_ignored({9, 9, 9, 0}));
    EXPECT_FALSE(s.is_area_ignored("OLD"));
    EXPECT_FALSE(s.is_hub_area("OLDHUB"));
}

TEST_F(ReadSettingsFile, ReadsCtrlZAndCarriageReturnsAsText) {
    // The second line holds a return inside its keyword, which is dropped so that the halves join
    // to statfile. The third is ended by Ctrl-Z, which still lets c.dat count as a last line but
    // hides d.dat.
    const std::string path = write("hub.cfg",
                                   "statfile a.dat\r\n"
                                   "stat\rfile b.dat\r\n"
                                   "statfile c.dat\x1a\r\n"
                                   "statfile d.dat\r\n");
    Settings s;
    SettingsStatus status{};
    EXPECT_EQ(read(path.c_str(), s, status), banner +
                                                 "   Statfile     : a.dat\r\n"
                                                 "   Statfile     : b.dat\r\n"
                                                 "   Statfile     : c.dat\r\n");
    EXPECT_EQ(names(s.stat_files()), (std::vector<std::string>{"c.dat", "b.dat", "a.dat"}));
}

TEST_F(ReadSettingsFile, FileOfNulsNamesNothing) {
    // 1000 NULs are eight pieces of 119 and one of 48. The text of each ends at its first
    // character, so there is no token and no invalid-keyword message.
    const std::string path = write("nul.cfg", std::string(1000, '\0'));
    Settings s;
    SettingsStatus status{};
    EXPECT_EQ(read(path.c_str(), s, status), banner + no_stat_files);
    EXPECT_EQ(status, SettingsStatus::no_stat_files);
}

TEST_F(ReadSettingsFile, VeryLongLineOfBlanksAfterAStatfileLine) {
    // The blanks make 840 whole pieces and a last one of 40 with the line feed. None may echo
    // anything or repeat a.dat from the line before, and b.dat must still be found at the start of
    // its own piece.
    const std::string path =
        write("long.cfg", "statfile a.dat\n" + std::string(100000, ' ') + "\nstatfile b.dat\n");
    Settings s;
    SettingsStatus status{};
    EXPECT_EQ(read(path.c_str(), s, status),
              banner + "   Statfile     : a.dat\r\n   Statfile     : b.dat\r\n");
    EXPECT_EQ(status, SettingsStatus::ok);
}

}  // namespace
}  // namespace tarnwick
