// Reading the configuration text in pieces (read_setting_stream):
// the 119-character pieces counted after carriage returns are dropped, Ctrl-Z
// ending the file, NUL bytes (the piece's text ends at the NUL), the
// last line without a line feed, a UTF-8 byte-order mark before the first
// line, and the no-statistics-file result.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "config/settings.hpp"
#include "config_test_support.hpp"
#include "format/node_address.hpp"

namespace tarnwick {
namespace {

using config_test::read_text;

// The closing message of a read that named no statistics file. The cases put it last, after
// whatever the read reported before it: a text whose only keyword is read as "tatfile" gives the
// invalid-keyword message first and this one after it. It goes together with
// SettingsStatus::no_stat_files, so a case expects both or neither.
const std::string no_stat_files = " ! No Statistics files specified.\r\n";

// One echo per file name, not per line: "statfile b.dat c.dat" expects two of them in the order
// written. The blanks before the colon give the label the same width as "   Hubbing Area : ", and
// they count, since the console is compared byte for byte.
std::string statfile_echo(const std::string& name) { return "   Statfile     : " + name + "\r\n"; }

// Expected once per piece whose first word is no keyword, with that word alone: "foo bar" reports
// "foo" and says nothing of "bar". The rest of the piece is skipped and the reading goes on with
// the next one.
std::string invalid(const std::string& token) {
    // The line ends in "\n\r" here, the reverse of the "\r\n" behind the statfile echo. The
    // ignored-node echo ends in "\n\r" as well. Making the endings alike would break the
    // comparisons, which test the exact bytes.
    return "Invalid keyword in config file: `" + token + "'\n\r";
}

// A string literal whole, NUL bytes included.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
    // N counts the NUL that the compiler adds behind a literal, so N - 1 leaves just the written
    // bytes: "\0statfile a.dat\n" has N = 17 and gives 16 characters. Built from a plain pointer,
    // the string would stop at the first NUL and that input would be empty. In a new literal, a
    // digit from 0 to 7 straight after \0 would be taken into the escape.
    return std::string(literal, N - 1);
}

// The lists a read filled, each as "list: item item", the non-empty ones
// joined by " | ": the statistics files newest first, the filters as read.
std::string settings_summary(const Settings& s, const std::vector<WrittenFilter>& filters) {
    // Stays empty when the read filled none of the lists, so a case can ask for "nothing was set"
    // with an empty string, which is not the same as leaving its settings out.
    std::string summary;
    // Appends one list, and captures the summary by reference so that the four calls below build a
    // single text. Two filled lists give, for example, "stat_files: a | ignored_nodes: 1:2/3.4
    // 0:0/5".
    auto add = [&summary](const char* list, const std::vector<std::string>& items) {
        // An empty list must leave before the separator is written, or the summary would hold a
        // list name with nothing behind it and a stray " | ".
        if (items.empty()) return;
        if (!summary.empty()) summary += " | ";
        summary += list;
        summary += ':';
        // The blank goes before the item, which gives one blank after the colon and between items
        // and none at the end.
        for (const std::string& item : items) summary += ' ' + item;
    };
    // The addresses are turned into text first because add() takes strings. format_address leaves
    // out a point of 0, so the node that the console echoes as 0:0/5.0 stands in the summary as
    // 0:0/5.
    std::vector<std::string> nodes;
    for (const NodeAddress& address : config_test::ignored_addresses(filters)) {
        nodes.push_back(format_address(address));
    }
    // The order of these four calls is the order that expected summaries have to follow. Only the
    // statistics files come from the Settings; the other three lists are picked out of the
    // filters, so both arguments must come from the same read.
    add("stat_files", config_test::names(s.stat_files()));
    add("hub_areas", config_test::names(filters, WrittenFilter::List::hub_area));
    add("ignored_areas", config_test::names(filters, WrittenFilter::List::ignored_area));
    add("ignored_nodes", nodes);
    return summary;
}

// One configuration text read from the start, and what the read gives.
struct PiecesCase {
    // Becomes part of the test's name through case_name. GoogleTest accepts only letters, digits
    // and underscores there and wants names to be unique within one instantiation.
    const char* name;
    // A std::string and not a pointer, because several inputs hold NUL bytes that have to reach
    // the reader as part of the text.
    std::string input;
    // Everything the read writes, in order and with its line endings. A message too many fails the
    // case just as a missing one does.
    std::string console;
    // Tells whether a statistics file was named, not whether the text was free of mistakes: "foo
    // bar" followed by a good statfile line reports the bad keyword and still expects ok.
    SettingsStatus status;
    std::optional<std::string> settings = {};  // settings_summary afterwards; none: not checked
    // The text the input holds from its 120th character on, where the second
    // piece of its first line starts: checks that the case cuts where it means to.
    std::optional<std::string> second_piece_starts = {};
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of PiecesCase. Without it a failure would show the struct as raw bytes instead of the case's
// name.
void PrintTo(const PiecesCase& row, std::ostream* os) { *os << row.name; }

// Keeps no state of its own. The test body creates the Settings and the filters anew for each
// parameter, so no case sees what another one read and the order of the cases does not matter.
class SettingPieces : public ::testing::TestWithParam<PiecesCase> {};

// Checks first that the input is cut where the case means it to be, then reads it once and
// compares the console, the status and, where the case gives one, the summary of the filled lists.
TEST_P(SettingPieces, EchoesAndFillsTheSettings) {
    const PiecesCase& row = GetParam();
    if (row.second_piece_starts) {
        const std::string& expected = *row.second_piece_starts;
        // Index 119 is the 120th character: "statfile " is 9 characters and 110 n's make 119, so
        // the line feed stands at index 119. The position is counted in the raw input, so this
        // check suits only texts without a carriage return or byte-order mark before the cut. An
        // input shorter than 119 characters would make substr throw. The check is fatal because
        // the comparisons below would say little about a case that cuts elsewhere.
        ASSERT_EQ(row.input.substr(119, expected.size()), expected) << "the case cuts elsewhere";
    }
    Settings s;
    std::vector<WrittenFilter> filters;
    // The result holds the console text and the status, while the lists arrive through s and
    // filters. Both therefore have to outlive the call and are looked at only after it.
    const auto r = read_text(s, row.input, &filters);
    // Non-fatal, so that a wrong console text still lets the status and the lists be compared and
    // one run shows all the differences.
    EXPECT_EQ(r.console, row.console);
    EXPECT_EQ(r.status, row.status);
    if (row.settings) {
        EXPECT_EQ(settings_summary(s, filters), *row.settings);
    }
}

// Given to the instantiations as the name generator. Without it the tests would be called 0, 1, 2
// and so on, and inserting a case would shift the names of those behind it.
std::string case_name(const ::testing::TestParamInfo<PiecesCase>& info) { return info.param.name; }

// ---------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingPieces,
    ::testing::Values(
        // The banner is read_settings' business.
        PiecesCase{.name = "EmptyStreamNamesNoStatisticsFile",
                   .input = "",
                   .console = no_stat_files,
                   .status = SettingsStatus::no_stat_files},
        PiecesCase{.name = "BlankAndCommentLinesOnlyNameNoStatisticsFile",
                   .input = "\n\n   \n; statfile a.dat\n\t,\r\n;\n",
                   .console = no_stat_files,
                   .status = SettingsStatus::no_stat_files},
        PiecesCase{.name = "OneStatfileIsEnough",
                   .input = "statfile a.dat\n",
                   .console = statfile_echo("a.dat"),
                   .status = SettingsStatus::ok},
        PiecesCase{.name = "StatfileWithoutArgumentNamesNothing",
                   .input = "statfile\nstatfile ; a.dat\n",
                   .console = no_stat_files,
                   .status = SettingsStatus::no_stat_files},
        PiecesCase{.name = "LastLineWithoutLineFeedIsStillAPiece",
                   .input = "hubarea X\nstatfile last.dat",
                   .console = "   Hubbing Area : X\r\n" + statfile_echo("last.dat"),
                   .status = SettingsStatus::ok},
        PiecesCase{.name = "FileNamedLastIsFirstInTheList",
                   .input = "statfile a.dat\nstatfile b.dat c.dat\nstatfile a.dat\n",
                   .console = statfile_echo("a.dat") + statfile_echo("b.dat") +
                              statfile_echo("c.dat") + statfile_echo("a.dat"),
                   .status = SettingsStatus::ok,
                   .settings = "stat_files: a.dat c.dat b.dat a.dat"},
        PiecesCase{.name = "InvalidKeywordDoesNotStopTheReading",
                   .input = "foo bar\nstatfile a.dat\n",
                   .console = invalid("foo") + statfile_echo("a.dat"),
                   .status = SettingsStatus::ok}),
    case_name);

// ---------------------------------------------------------------------------
// 119-character pieces
// ---------------------------------------------------------------------------

// Pieces of 119: piece 1 names a.dat, piece 2 ends with the first half of
// "spl|it.dat", piece 800 names b.dat, the last piece (40 characters) c.dat.
std::string line_of_100000_characters() {
    // Blanks between the settings let a piece without one pass as a blank line. Each replace below
    // puts in as many characters as it takes out, so the length stays at 100000 and the later
    // offsets remain right.
    std::string line(100000, ' ');
    line.replace(0, 14, "statfile a.dat");
    // Starts at 238 - 12 = 226, so "spl" ends at index 237, the last character of the second
    // piece. The keyword is in the same piece and names "spl"; "it.dat" opens the third piece,
    // where no keyword stands before it, and is reported as an invalid keyword itself.
    line.replace(2 * 119 - 12, 12, "statfile spl");
    line.replace(2 * 119, 6, "it.dat");
    line.replace(799 * 119, 14, "statfile b.dat");
    // 840 * 119 = 99960, which leaves 40 characters of the line for piece 841. The line feed added
    // below makes that piece 41 characters long, well short of another cut.
    line.replace(840 * 119, 14, "statfile c.dat");
    return line + "\n";
}

// A piece ends after 119 characters or with a line feed, whichever comes first, and the line feed
// is counted: 9 + 109 + 1 fills one piece, while 9 + 110 leaves the line feed alone in the next,
// where it reads as a blank line. Each piece is read as a line of its own, with no keyword,
// comment or address carried over. "statfile", 108 blanks and "abc" make 8 + 108 + 3 = 119, so
// "def" is looked up as a keyword, and an "ignorenode 5" behind the cut gives 0:0/5 although
// 1:2/3.4 was named before it.
INSTANTIATE_TEST_SUITE_P(
    LongLines, SettingPieces,
    ::testing::Values(
        PiecesCase{.name = "LineOfExactly119CharactersIsOnePiecePlusALoneLineFeed",
                   .input = "statfile " + std::string(110, 'n') + "\nstatfile b\n",
                   .console = statfile_echo(std::string(110, 'n')) + statfile_echo("b"),
                   .status = SettingsStatus::ok,
                   .settings = "stat_files: b " + std::string(110, 'n'),
                   .second_piece_starts = "\n"},
        PiecesCase{.name = "LineOf118CharactersAndItsLineFeedIsOnePiece",
                   .input = "statfile " + std::string(109, 'n') + "\nstatfile b\n",
                   .console = statfile_echo(std::string(109, 'n')) + statfile_echo("b"),
                   .status = SettingsStatus::ok},
        PiecesCase{.name = "The120thCharacterBeginsANewPiece",
                   .input = "statfile " + std::string(110, 'n') + "x\n",
                   .console = statfile_echo(std::string(110, 'n')) + invalid("x"),
                   .status = SettingsStatus::ok,
                   .second_piece_starts = "x\n"},
        PiecesCase{.name = "TheRestOfALongStatfileLineLosesItsKeyword",
                   .input = "statfile" + std::string(108, ' ') + "abcdef g.dat\n",
                   .console = statfile_echo("abc") + invalid("def"),
                   .status = SettingsStatus::ok,
                   .settings = "stat_files: abc",
                   .second_piece_starts = "def g.dat\n"},
        PiecesCase{.name = "ATokenThatSpansTheCutBecomesTwoTokens",
                   .input = std::string(107, ' ') + "statfile spl" + "it.dat\n",
                   .console = statfile_echo("spl") + invalid("it.dat"),
                   .status = SettingsStatus::ok,
                   .second_piece_starts = "it.dat\n"},
        PiecesCase{.name = "ContinuationPieceCanCarryItsOwnKeyword",
                   .input = "statfile a.dat" + std::string(105, ' ') + "statfile b.dat\n",
                   .console = statfile_echo("a.dat") + statfile_echo("b.dat"),
                   .status = SettingsStatus::ok,
                   .settings = "stat_files: b.dat a.dat",
                   .second_piece_starts = "statfile b.dat\n"},
        PiecesCase{.name = "TheRestOfALongCommentLineIsReadAsASettingLine",
                   .input = ";" + std::string(118, 'x') + "more words\n;" + std::string(118, 'x') +
                            "statfile b.dat\n",
                   .console = invalid("more") + statfile_echo("b.dat"),
                   .status = SettingsStatus::ok,
                   .second_piece_starts = "more words\n"},
        PiecesCase{
            .name = "EachPieceStartsItsOwnIgnorenodeWorkingAddress",
            .input = "ignorenode 1:2/3.4" + std::string(101, ' ') + "ignorenode 5\nstatfile a\n",
            .console = "   Ignoring node: 1:2/3.4\n\r   Ignoring node: 0:0/5.0\n\r" +
                       statfile_echo("a"),
            .status = SettingsStatus::ok,
            .settings = "stat_files: a | ignored_nodes: 1:2/3.4 0:0/5",
            .second_piece_starts = "ignorenode 5\n"},
        PiecesCase{.name = "ALine100000CharactersLong",
                   .input = line_of_100000_characters(),
                   .console = statfile_echo("a.dat") + statfile_echo("spl") + invalid("it.dat") +
                              statfile_echo("b.dat") + statfile_echo("c.dat"),
                   .status = SettingsStatus::ok,
                   .settings = "stat_files: c.dat b.dat spl a.dat"},
        // 300 characters: pieces of 119, 119 and 62.
        PiecesCase{.name = "ALongLineOfOneTokenGivesAnInvalidKeywordPerPiece",
                   .input = std::string(300, 'k') + "\nstatfile a\n",
                   .console = invalid(std::string(119, 'k')) + invalid(std::string(119, 'k')) +
                              invalid(std::string(62, 'k')) + statfile_echo("a"),
                   .status = SettingsStatus::ok}),
    case_name);

// ---------------------------------------------------------------------------
// Carriage returns: dropped before they count
// ---------------------------------------------------------------------------

// 110 name characters with a carriage return after every other one: counted,
// the returns would cut the line; dropped, it is one piece of 119.
std::string name_with_returns() {
    // Gives 110 n's and 55 returns, 165 characters in all. With "statfile " in front that is 174
    // raw characters but 119 counted ones. If the returns were counted, the cut would fall behind
    // the 74th n and the other 36 would show up as an invalid keyword, so the expected echo of all
    // 110 tells the two ways apart.
    std::string name;
    for (int i = 0; i < 110; ++i) {
        // Odd values of i are the second, fourth and further even-numbered letters, so the returns
        // stand inside the name and the last one right behind its final letter.
        name += 'n';
        if (i % 2 == 1) name += '\r';
    }
    return name;
}

// A dropped return leaves no gap and ends nothing. "stat\rfile" is therefore the keyword statfile,
// and in "statfile a\rstatfile b" the pieces of text close up to "astatfile", which leaves one
// line naming the two files "astatfile" and "b". Only the line feed ends a line, so "\r\n" works
// like "\n". A stream of 500 returns gives no text at all and ends like the empty stream.
INSTANTIATE_TEST_SUITE_P(
    CarriageReturns, SettingPieces,
    ::testing::Values(PiecesCase{.name = "CarriageReturnsAreDroppedNotCounted",
                                 .input = "statfile " + name_with_returns() + "\r\nstatfile b\r\n",
                                 .console = statfile_echo(std::string(110, 'n')) +
                                            statfile_echo("b"),
                                 .status = SettingsStatus::ok},
                      PiecesCase{.name = "ACarriageReturnInsideAWordJoinsItsHalves",
                                 .input = "stat\rfile a\rb.dat\r\n",
                                 .console = statfile_echo("ab.dat"),
                                 .status = SettingsStatus::ok},
                      PiecesCase{.name = "CarriageReturnsAloneAreNoLineEnds",
                                 .input = "statfile a\rstatfile b\r\r\r",
                                 .console = statfile_echo("astatfile") + statfile_echo("b"),
                                 .status = SettingsStatus::ok},
                      PiecesCase{.name = "StreamOfCarriageReturnsOnly",
                                 .input = std::string(500, '\r'),
                                 .console = no_stat_files,
                                 .status = SettingsStatus::no_stat_files}),
    case_name);

// ---------------------------------------------------------------------------
// Ctrl-Z
// ---------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    CtrlZ, SettingPieces,
    ::testing::Values(PiecesCase{.name = "CtrlZEndsTheFile",
                                 .input = "statfile a.dat\n\x1astatfile b.dat\n",
                                 .console = statfile_echo("a.dat"),
                                 .status = SettingsStatus::ok,
                                 .settings = "stat_files: a.dat"},
                      PiecesCase{.name = "CtrlZInsideALineEndsItAsALastLine",
                                 .input = "statfile a.dat\x1a b.dat\nstatfile c.dat\n",
                                 .console = statfile_echo("a.dat"),
                                 .status = SettingsStatus::ok},
                      PiecesCase{.name = "CtrlZFirstMeansAnEmptyFile",
                                 .input = "\x1astatfile a.dat\n",
                                 .console = no_stat_files,
                                 .status = SettingsStatus::no_stat_files},
                      PiecesCase{.name = "CtrlZEndsTheFileEvenBehindANul",
                                 .input = bytes("statfile a\0b\x1a\nstatfile c\n"),
                                 .console = statfile_echo("a"),
                                 .status = SettingsStatus::ok},
                      PiecesCase{.name = "CtrlZEndsTheFileEvenBehindACut",
                                 .input = "statfile a" + std::string(150, ' ') + "\x1astatfile b\n",
                                 .console = statfile_echo("a"),
                                 .status = SettingsStatus::ok}),
    case_name);

// ---------------------------------------------------------------------------
// NUL bytes: the piece's text ends at the NUL, the next piece starts
// where the 119-character/line-feed rule puts it.
// ---------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    NulBytes, SettingPieces,
    ::testing::Values(PiecesCase{.name = "NulEndsThePiecesText",
                                 .input = bytes("statfile a.dat\0b.dat c.dat\nstatfile d.dat\n"),
                                 .console = statfile_echo("a.dat") + statfile_echo("d.dat"),
                                 .status = SettingsStatus::ok,
                                 .settings = "stat_files: d.dat a.dat"},
                      PiecesCase{.name = "NulFirstEmptiesThePiece",
                                 .input = bytes("\0statfile a.dat\n"),
                                 .console = no_stat_files,
                                 .status = SettingsStatus::no_stat_files},
                      // The text behind the NUL up to the line feed is ignored, but the line
                      // feed still ends the piece, and the next line is read as usual.
                      PiecesCase{.name = "NulDoesNotEndTheLine",
                                 .input = bytes("statfile a\0\nstatfile b\n"),
                                 .console = statfile_echo("a") + statfile_echo("b"),
                                 .status = SettingsStatus::ok},
                      // "statfile a.dat", a NUL and 104 x's make the first piece of 119; the
                      // next piece begins at the 120th character of the line.
                      PiecesCase{.name = "NulCountsTowardsThe119Characters",
                                 .input = "statfile a.dat" + std::string(1, '\0') +
                                          std::string(104, 'x') + "statfile b.dat\n",
                                 .console = statfile_echo("a.dat") + statfile_echo("b.dat"),
                                 .status = SettingsStatus::ok,
                                 .settings = "stat_files: b.dat a.dat",
                                 .second_piece_starts = "statfile b.dat\n"},
                      PiecesCase{.name = "NulAsThe119thCharacter",
                                 .input = "statfile " + std::string(109, 'n') +
                                          std::string(1, '\0') + "more\n",
                                 .console = statfile_echo(std::string(109, 'n')) + invalid("more"),
                                 .status = SettingsStatus::ok,
                                 .second_piece_starts = "more\n"},
                      PiecesCase{.name = "NulHidesAComment",
                                 .input = bytes("statfile a\0;\nstatfile b ; \0c\n"),
                                 .console = statfile_echo("a") + statfile_echo("b"),
                                 .status = SettingsStatus::ok},
                      PiecesCase{.name = "FileOfNuls",
                                 .input = std::string(1000, '\0'),
                                 .console = no_stat_files,
                                 .status = SettingsStatus::no_stat_files},
                      // 238 NULs are two whole pieces, and the setting is the third.
                      PiecesCase{.name = "NulsFillingWholePiecesThenASetting",
                                 .input = std::string(238, '\0') + "statfile a\n",
                                 .console = statfile_echo("a"),
                                 .status = SettingsStatus::ok},
                      // With 237 NULs the second piece takes the "s" and hides it behind its NULs.
                      PiecesCase{.name = "NulsEndingInsideASettingHideItsFirstCharacter",
                                 .input = std::string(237, '\0') + "statfile a\n",
                                 .console = invalid("tatfile") + no_stat_files,
                                 .status = SettingsStatus::no_stat_files}),
    case_name);

// ---------------------------------------------------------------------------
// Bytes from 0x80 up, and garbage
// ---------------------------------------------------------------------------

std::string every_byte_value() {
    std::string all;
    // The counter is an int because an unsigned char could not reach 256 and the loop would not
    // end. push_back also stores the NUL that comes first, which building from a pointer would
    // lose.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    return all;
}

// 0x0B..0x19 without the dropped carriage return 0x0D.
std::string control_token() {
    std::string token;
    // Stops before 0x1A because Ctrl-Z ends the file and belongs to no token. The 15 values from
    // 0x0B to 0x19 less the carriage return give 14 characters. The vertical tab and the form feed
    // are among them, so the case also shows that these two do not separate words.
    for (int b = 0x0B; b < 0x1A; ++b) {
        if (b != 0x0D) token.push_back(static_cast<char>(b));
    }
    return token;
}

// Bytes from 0x80 up are neither converted nor taken for blanks, in the echo and in the stored
// names alike. 0xFF is tried as a name of its own because a reader that keeps it in a signed char
// would see -1, the usual value of EOF, and could stop there; here the statfile line behind it
// still has to be read.
INSTANTIATE_TEST_SUITE_P(
    HighBytes, SettingPieces,
    ::testing::Values(
        PiecesCase{.name = "HighBytesPassThroughUnchanged",
                   .input = "hubarea \xe9t\xe9 \xff\nstatfile \x80\x81.dat\n",
                   .console = "   Hubbing Area : \xe9t\xe9\r\n   Hubbing Area : \xff\r\n" +
                              statfile_echo("\x80\x81.dat"),
                   .status = SettingsStatus::ok,
                   .settings = "stat_files: \x80\x81.dat | hub_areas: \xe9t\xe9 \xff"},
        // 0x00..0x0A: the NUL empties the piece up to the line feed. 0x0B..0x19
        // (0x0D dropped) are one token, no keyword. 0x1A ends the file.
        PiecesCase{.name = "EveryByteValueInOrder",
                   .input = every_byte_value(),
                   .console = invalid(control_token()) + no_stat_files,
                   .status = SettingsStatus::no_stat_files}),
    case_name);

// ---------------------------------------------------------------------------
// A UTF-8 byte-order mark
// ---------------------------------------------------------------------------

const std::string mark = "\xEF\xBB\xBF";

// Skipped only as the text's first three characters.
INSTANTIATE_TEST_SUITE_P(
    ByteOrderMark, SettingPieces,
    ::testing::Values(PiecesCase{.name = "MarkBeforeTheFirstLineIsSkipped",
                                 .input = mark + "statfile a.dat\nstatfile b.dat\n",
                                 .console = statfile_echo("a.dat") + statfile_echo("b.dat"),
                                 .status = SettingsStatus::ok,
                                 .settings = "stat_files: b.dat a.dat"},
                      PiecesCase{.name = "MarkAloneIsAnEmptyFile",
                                 .input = mark,
                                 .console = no_stat_files,
                                 .status = SettingsStatus::no_stat_files},
                      // The first piece's 119 characters are counted after the mark.
                      PiecesCase{.name = "MarkIsNoPartOfTheFirstPiece",
                                 .input = mark + "statfile " + std::string(110, 'a') + "b.dat\n",
                                 .console = statfile_echo(std::string(110, 'a')) + invalid("b.dat"),
                                 .status = SettingsStatus::ok},
                      PiecesCase{.name = "MarkOnALaterLineIsKept",
                                 .input = "statfile a.dat\n" + mark + "statfile b.dat\n",
                                 .console = statfile_echo("a.dat") + invalid(mark + "statfile"),
                                 .status = SettingsStatus::ok},
                      PiecesCase{.name = "SecondMarkIsKept",
                                 .input = mark + mark + "statfile a.dat\n",
                                 .console = invalid(mark + "statfile") + no_stat_files,
                                 .status = SettingsStatus::no_stat_files},
                      PiecesCase{.name = "PartOfAMarkIsKept",
                                 .input = "\xEF\xBBstatfile a.dat\n",
                                 .console = invalid("\xEF\xBBstatfile") + no_stat_files,
                                 .status = SettingsStatus::no_stat_files},
                      // Carriage returns never count, not even inside the mark.
                      PiecesCase{.name = "MarkWithCarriageReturnsIsSkipped",
                                 .input = "\r\xEF\r\xBB\xBF\rstatfile a.dat\n",
                                 .console = statfile_echo("a.dat"),
                                 .status = SettingsStatus::ok},
                      PiecesCase{.name = "MarkAfterABlankIsKept",
                                 .input = " " + mark + "statfile a.dat\n",
                                 .console = invalid(mark + "statfile") + no_stat_files,
                                 .status = SettingsStatus::no_stat_files}),
    case_name);

// Runs read_setting_stream directly on a stream whose reads fail, and expects the same status and
// message as for an empty file: the read error is not reported in the console text.
TEST(SettingStream, ReadErrorEndsTheReadingLikeTheEnd) {
    // A stream opened for writing only gives an error when it is read, not bytes. Opened for
    // reading, /dev/null would report an ordinary end of file and the error path would not be
    // tried.
    std::FILE* write_only = std::fopen("/dev/null", "w");
    // Fatal, because the reader and fclose below need an open stream.
    ASSERT_NE(write_only, nullptr);
    Settings s;
    // Declared outside the block so that it outlives the Console built on it and can still be
    // compared after the reading objects are gone.
    std::string console;
    {
        // The block ends the life of the buffer, the source and the reading before the stream is
        // closed, so none of them is left with a closed file. They also build on one another: the
        // source uses the buffer, the diagnostics use the console, and the reading uses both
        // console and diagnostics, so the order of the declarations matters.
        ReadBuffer buffer;
        ByteSource source(write_only, buffer, "/dev/null");
        const Console echo(console);
        Diagnostics diagnostics(echo);
        SettingsReading reading(echo, diagnostics);
        EXPECT_EQ(read_setting_stream(source, s, reading), SettingsStatus::no_stat_files);
    }
    // The test opened the stream and closes it itself, once the source that read from it has been
    // destroyed.
    std::fclose(write_only);
    EXPECT_EQ(console, no_stat_files);
}

}  // namespace
}  // namespace tarnwick
