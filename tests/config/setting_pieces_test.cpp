// Reading the configuration text in pieces (read_setting_stream):
// the 119-character pieces counted after carriage returns are dropped, Ctrl-Z
// ending the file, NUL bytes (the piece's text ends at the NUL), the
// last line without a line feed, and the no-statistics-file result.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/settings.hpp"
#include "config_test_support.hpp"

namespace tarnwick {
namespace {

using config_test::addresses;
using config_test::names;
using config_test::read_text;

const std::string no_stat_files = " ! No Statistics files specified.\r\n";

std::string statfile_echo(const std::string& name) { return "   Statfile     : " + name + "\r\n"; }
// A string literal whole, NUL bytes included.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

std::string invalid(const std::string& token) {
    return "Invalid keyword in config file: `" + token + "'\n\r";
}

TEST(SettingPieces, EmptyStreamNamesNoStatisticsFile) {
    Settings s;
    const auto r = read_text(s, "");
    EXPECT_EQ(r.console, no_stat_files);  // the banner is read_settings' business
    EXPECT_EQ(r.status, SettingsStatus::no_stat_files);
}

TEST(SettingPieces, BlankAndCommentLinesOnlyNameNoStatisticsFile) {
    Settings s;
    const auto r = read_text(s, "\n\n   \n; statfile a.dat\n\t,\r\n;\n");
    EXPECT_EQ(r.console, no_stat_files);
    EXPECT_EQ(r.status, SettingsStatus::no_stat_files);
}

TEST(SettingPieces, OneStatfileIsEnough) {
    Settings s;
    const auto r = read_text(s, "statfile a.dat\n");
    EXPECT_EQ(r.console, statfile_echo("a.dat"));
    EXPECT_EQ(r.status, SettingsStatus::ok);
}

TEST(SettingPieces, StatfileWithoutArgumentNamesNothing) {
    Settings s;
    const auto r = read_text(s, "statfile\nstatfile ; a.dat\n");
    EXPECT_EQ(r.console, no_stat_files);
    EXPECT_EQ(r.status, SettingsStatus::no_stat_files);
}

TEST(SettingPieces, LastLineWithoutLineFeedIsStillAPiece) {
    Settings s;
    const auto r = read_text(s, "hubarea X\nstatfile last.dat");
    EXPECT_EQ(r.console, "   Hubbing Area : X\r\n" + statfile_echo("last.dat"));
    EXPECT_EQ(r.status, SettingsStatus::ok);
}

TEST(SettingPieces, FileNamedLastIsFirstInTheList) {
    Settings s;
    const auto r = read_text(s, "statfile a.dat\nstatfile b.dat c.dat\nstatfile a.dat\n");
    EXPECT_EQ(r.console, statfile_echo("a.dat") + statfile_echo("b.dat") + statfile_echo("c.dat") +
                             statfile_echo("a.dat"));
    EXPECT_EQ(names(s.stat_files), (std::vector<std::string>{"a.dat", "c.dat", "b.dat", "a.dat"}));
}

TEST(SettingPieces, InvalidKeywordDoesNotStopTheReading) {
    Settings s;
    const auto r = read_text(s, "foo bar\nstatfile a.dat\n");
    EXPECT_EQ(r.console, invalid("foo") + statfile_echo("a.dat"));
    EXPECT_EQ(r.status, SettingsStatus::ok);
}

// ---------------------------------------------------------------------------
// 119-character pieces
// ---------------------------------------------------------------------------

TEST(SettingPieces, LineOfExactly119CharactersIsOnePiecePlusALoneLineFeed) {
    const std::string name(110, 'n');
    const std::string line = "statfile " + name;
    ASSERT_EQ(line.size(), 119u);
    Settings s;
    const auto r = read_text(s, line + "\nstatfile b\n");
    EXPECT_EQ(r.console, statfile_echo(name) + statfile_echo("b"));
    EXPECT_EQ(names(s.stat_files), (std::vector<std::string>{"b", name}));
}

TEST(SettingPieces, LineOf118CharactersAndItsLineFeedIsOnePiece) {
    const std::string name(109, 'n');
    Settings s;
    const auto r = read_text(s, "statfile " + name + "\nstatfile b\n");
    EXPECT_EQ(r.console, statfile_echo(name) + statfile_echo("b"));
}

TEST(SettingPieces, The120thCharacterBeginsANewPiece) {
    const std::string name(110, 'n');
    Settings s;
    const auto r = read_text(s, "statfile " + name + "x\n");
    EXPECT_EQ(r.console, statfile_echo(name) + invalid("x"));
    EXPECT_EQ(r.status, SettingsStatus::ok);
}

TEST(SettingPieces, TheRestOfALongStatfileLineLosesItsKeyword) {
    // Piece 1: "statfile" + 108 blanks + "abc"; piece 2: "def g.dat\n".
    const std::string line = "statfile" + std::string(108, ' ') + "abcdef g.dat\n";
    Settings s;
    const auto r = read_text(s, line);
    EXPECT_EQ(r.console, statfile_echo("abc") + invalid("def"));
    EXPECT_EQ(names(s.stat_files), (std::vector<std::string>{"abc"}));
}

TEST(SettingPieces, ATokenThatSpansTheCutBecomesTwoTokens) {
    // Piece 1 ends "...statfile spl", piece 2 begins "it.dat".
    const std::string line = std::string(107, ' ') + "statfile spl" + "it.dat\n";
    ASSERT_EQ(line.find("it.dat"), 119u);
    Settings s;
    const auto r = read_text(s, line);
    EXPECT_EQ(r.console, statfile_echo("spl") + invalid("it.dat"));
}

TEST(SettingPieces, ContinuationPieceCanCarryItsOwnKeyword) {
    const std::string line = "statfile a.dat" + std::string(105, ' ') + "statfile b.dat\n";
    Settings s;
    const auto r = read_text(s, line);
    EXPECT_EQ(r.console, statfile_echo("a.dat") + statfile_echo("b.dat"));
    EXPECT_EQ(names(s.stat_files), (std::vector<std::string>{"b.dat", "a.dat"}));
}

TEST(SettingPieces, TheRestOfALongCommentLineIsReadAsASettingLine) {
    const std::string comment = ";" + std::string(118, 'x');
    Settings s;
    const auto r = read_text(s, comment + "more words\n" + comment + "statfile b.dat\n");
    EXPECT_EQ(r.console, invalid("more") + statfile_echo("b.dat"));
    EXPECT_EQ(r.status, SettingsStatus::ok);
}

TEST(SettingPieces, EachPieceStartsItsOwnIgnorenodeWorkingAddress) {
    const std::string line = "ignorenode 1:2/3.4" + std::string(101, ' ') + "ignorenode 5\n";
    Settings s;
    const auto r = read_text(s, line + "statfile a\n");
    EXPECT_EQ(r.console,
              "   Ignoring node: 1:2/3.4\n\r   Ignoring node: 0:0/5.0\n\r" + statfile_echo("a"));
    EXPECT_EQ(addresses(s.ignored_nodes), (std::vector<NodeAddress>{{0, 0, 5, 0}, {1, 2, 3, 4}}));
}

TEST(SettingPieces, ALine100000CharactersLong) {
    // Pieces of 119: piece 1 names a.dat, piece 2 ends with the first half of
    // "spl|it.dat", piece 800 names b.dat, the last piece (40 characters) c.dat.
    std::string line(100000, ' ');
    line.replace(0, 14, "statfile a.dat");
    line.replace(2 * 119 - 12, 12, "statfile spl");
    line.replace(2 * 119, 6, "it.dat");
    line.replace(799 * 119, 14, "statfile b.dat");
    line.replace(840 * 119, 14, "statfile c.dat");
    Settings s;
    const auto r = read_text(s, line + "\n");
    EXPECT_EQ(r.console, statfile_echo("a.dat") + statfile_echo("spl") + invalid("it.dat") +
                             statfile_echo("b.dat") + statfile_echo("c.dat"));
    EXPECT_EQ(names(s.stat_files), (std::vector<std::string>{"c.dat", "b.dat", "spl", "a.dat"}));
}

TEST(SettingPieces, ALongLineOfOneTokenGivesAnInvalidKeywordPerPiece) {
    const std::string line(300, 'k');  // 119 + 119 + 62
    Settings s;
    const auto r = read_text(s, line + "\nstatfile a\n");
    EXPECT_EQ(r.console, invalid(std::string(119, 'k')) + invalid(std::string(119, 'k')) +
                             invalid(std::string(62, 'k')) + statfile_echo("a"));
}

// ---------------------------------------------------------------------------
// Carriage returns: dropped before they count
// ---------------------------------------------------------------------------

TEST(SettingPieces, CarriageReturnsAreDroppedNotCounted) {
    // 110 name characters with a carriage return after every other one: counted,
    // the returns would cut the line; dropped, it is one piece of 119.
    std::string name_with_returns;
    for (int i = 0; i < 110; ++i) {
        name_with_returns += 'n';
        if (i % 2 == 1) name_with_returns += '\r';
    }
    Settings s;
    const auto r = read_text(s, "statfile " + name_with_returns + "\r\nstatfile b\r\n");
    EXPECT_EQ(r.console, statfile_echo(std::string(110, 'n')) + statfile_echo("b"));
}

TEST(SettingPieces, ACarriageReturnInsideAWordJoinsItsHalves) {
    Settings s;
    const auto r = read_text(s, "stat\rfile a\rb.dat\r\n");
    EXPECT_EQ(r.console, statfile_echo("ab.dat"));
}

TEST(SettingPieces, CarriageReturnsAloneAreNoLineEnds) {
    Settings s;
    const auto r = read_text(s, "statfile a\rstatfile b\r\r\r");
    EXPECT_EQ(r.console, statfile_echo("astatfile") + statfile_echo("b"));
}

TEST(SettingPieces, StreamOfCarriageReturnsOnly) {
    Settings s;
    const auto r = read_text(s, std::string(500, '\r'));
    EXPECT_EQ(r.console, no_stat_files);
}

// ---------------------------------------------------------------------------
// Ctrl-Z
// ---------------------------------------------------------------------------

TEST(SettingPieces, CtrlZEndsTheFile) {
    Settings s;
    const auto r = read_text(s, "statfile a.dat\n\x1astatfile b.dat\n");
    EXPECT_EQ(r.console, statfile_echo("a.dat"));
    EXPECT_EQ(names(s.stat_files), (std::vector<std::string>{"a.dat"}));
}

TEST(SettingPieces, CtrlZInsideALineEndsItAsALastLine) {
    Settings s;
    const auto r = read_text(s, "statfile a.dat\x1a b.dat\nstatfile c.dat\n");
    EXPECT_EQ(r.console, statfile_echo("a.dat"));
}

TEST(SettingPieces, CtrlZFirstMeansAnEmptyFile) {
    Settings s;
    const auto r = read_text(s, "\x1astatfile a.dat\n");
    EXPECT_EQ(r.console, no_stat_files);
    EXPECT_EQ(r.status, SettingsStatus::no_stat_files);
}

TEST(SettingPieces, CtrlZEndsTheFileEvenBehindANulOrACut) {
    Settings s;
    auto r = read_text(s, bytes("statfile a\0b\x1a\nstatfile c\n"));
    EXPECT_EQ(r.console, statfile_echo("a"));
    Settings t;
    r = read_text(t, "statfile a" + std::string(150, ' ') + "\x1astatfile b\n");
    EXPECT_EQ(r.console, statfile_echo("a"));
}

// ---------------------------------------------------------------------------
// NUL bytes: the piece's text ends at the NUL, the next piece starts
// where the 119-character/line-feed rule puts it.
// ---------------------------------------------------------------------------

TEST(SettingPieces, NulEndsThePiecesText) {
    Settings s;
    const auto r = read_text(s, bytes("statfile a.dat\0b.dat c.dat\nstatfile d.dat\n"));
    EXPECT_EQ(r.console, statfile_echo("a.dat") + statfile_echo("d.dat"));
    EXPECT_EQ(names(s.stat_files), (std::vector<std::string>{"d.dat", "a.dat"}));
}

TEST(SettingPieces, NulFirstEmptiesThePiece) {
    Settings s;
    const auto r = read_text(s, bytes("\0statfile a.dat\n"));
    EXPECT_EQ(r.console, no_stat_files);
    EXPECT_EQ(r.status, SettingsStatus::no_stat_files);
}

TEST(SettingPieces, NulDoesNotEndTheLine) {
    // The text behind the NUL up to the line feed is ignored, but the line feed
    // still ends the piece, and the next line is read as usual.
    Settings s;
    const auto r = read_text(s, bytes("statfile a\0\nstatfile b\n"));
    EXPECT_EQ(r.console, statfile_echo("a") + statfile_echo("b"));
}

TEST(SettingPieces, NulCountsTowardsThe119Characters) {
    // "statfile a.dat", a NUL and 104 x's make the first piece of 119; the next
    // piece begins at the 120th character of the line.
    const std::string line =
        "statfile a.dat" + std::string(1, '\0') + std::string(104, 'x') + "statfile b.dat\n";
    Settings s;
    const auto r = read_text(s, line);
    EXPECT_EQ(r.console, statfile_echo("a.dat") + statfile_echo("b.dat"));
    EXPECT_EQ(names(s.stat_files), (std::vector<std::string>{"b.dat", "a.dat"}));
}

TEST(SettingPieces, NulAsThe119thCharacter) {
    const std::string line = "statfile " + std::string(109, 'n') + std::string(1, '\0') + "more\n";
    Settings s;
    const auto r = read_text(s, line);
    EXPECT_EQ(r.console, statfile_echo(std::string(109, 'n')) + invalid("more"));
}

TEST(SettingPieces, NulHidesAComment) {
    Settings s;
    const auto r = read_text(s, bytes("statfile a\0;\nstatfile b ; \0c\n"));
    EXPECT_EQ(r.console, statfile_echo("a") + statfile_echo("b"));
}

TEST(SettingPieces, FileOfNuls) {
    Settings s;
    const auto r = read_text(s, std::string(1000, '\0'));
    EXPECT_EQ(r.console, no_stat_files);
    EXPECT_EQ(r.status, SettingsStatus::no_stat_files);
}

TEST(SettingPieces, NulsThenASetting) {
    // 238 NULs are two whole pieces, and the setting is the third.
    Settings s;
    const auto r = read_text(s, std::string(238, '\0') + "statfile a\n");
    EXPECT_EQ(r.console, statfile_echo("a"));
    // With 237 NULs the second piece takes the "s" and hides it behind its NULs.
    Settings t;
    const auto r2 = read_text(t, std::string(237, '\0') + "statfile a\n");
    EXPECT_EQ(r2.console, invalid("tatfile") + no_stat_files);
}

// ---------------------------------------------------------------------------
// Bytes from 0x80 up, and garbage
// ---------------------------------------------------------------------------

TEST(SettingPieces, HighBytesPassThroughUnchanged) {
    Settings s;
    const auto r = read_text(s, "hubarea \xe9t\xe9 \xff\nstatfile \x80\x81.dat\n");
    EXPECT_EQ(r.console, "   Hubbing Area : \xe9t\xe9\r\n   Hubbing Area : \xff\r\n" +
                             statfile_echo("\x80\x81.dat"));
    EXPECT_EQ(names(s.hub_areas), (std::vector<std::string>{"\xff", "\xe9t\xe9"}));
}

TEST(SettingPieces, EveryByteValueInOrder) {
    // 0x00..0x0A: the NUL empties the piece up to the line feed. 0x0B..0x19
    // (0x0D dropped) are one token, no keyword. 0x1A ends the file.
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    Settings s;
    const auto r = read_text(s, bytes);
    std::string token;
    for (int b = 0x0B; b < 0x1A; ++b) {
        if (b != 0x0D) token.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(r.console, invalid(token) + no_stat_files);
    EXPECT_EQ(r.status, SettingsStatus::no_stat_files);
}

TEST(SettingPieces, ReadErrorEndsTheReadingLikeTheEnd) {
    std::FILE* write_only = std::fopen("/dev/null", "w");
    ASSERT_NE(write_only, nullptr);
    Settings s;
    std::string console = testing::capture([&](std::FILE* out) {
        EXPECT_EQ(read_setting_stream(write_only, s, out), SettingsStatus::no_stat_files);
    });
    std::fclose(write_only);
    EXPECT_EQ(console, no_stat_files);
}

}  // namespace
}  // namespace tarnwick
