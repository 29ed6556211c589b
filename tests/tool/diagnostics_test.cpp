// The channel for problems: the default console prints each finding's own
// console line and nothing more; a check prints the GNU form and a summary;
// both count by severity.
#include "tool/diagnostics.hpp"

#include <gtest/gtest.h>

#include <string>

#include "capture.hpp"

namespace tarnwick {
namespace {

const Finding unknown_keyword =
    Finding::error("hub.cfg", 3, FindingKind::unknown_keyword, "unknown keyword 'ignornode'")
        .with_console_line("Invalid keyword in config file: `ignornode'\n\r");
const Finding cut_file =
    Finding::error("cut.dat", 0, FindingKind::stat_file_cut, "at byte 62: short");
const Finding unmatched = Finding::warning("hub.cfg", 7, FindingKind::filter_matches_nothing,
                                           "hubarea 'X' matches no area");

Diagnostics check_form(std::FILE* stream) {
    return Diagnostics(Console(stream), Diagnostics::Form::gnu);
}

TEST(Diagnostics, OnTheConsolePrintOnlyTheConsolesOwnLines) {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    const std::string text = testing::capture([&](std::FILE* stream) {
        const Console console(stream, true);  // problems are written even when quiet
        Diagnostics diagnostics(console);
        for (const Finding& finding : {unknown_keyword, cut_file, unmatched}) {
            diagnostics.report(finding);
        }
        errors = diagnostics.errors();
        warnings = diagnostics.warnings();
    });
    EXPECT_EQ(text, "Invalid keyword in config file: `ignornode'\n\r");
    EXPECT_EQ(errors, 2u);
    EXPECT_EQ(warnings, 1u);
}

TEST(Diagnostics, InACheckPrintEveryFindingInTheGnuFormAndASummary) {
    const std::string text = testing::capture([&](std::FILE* stream) {
        Diagnostics diagnostics = check_form(stream);
        for (const Finding& finding : {unknown_keyword, cut_file, unmatched}) {
            diagnostics.report(finding);
        }
        diagnostics.write_summary("hub.cfg");
    });
    EXPECT_EQ(text,
              "hub.cfg:3: error: unknown keyword 'ignornode' [unknown-keyword]\n"
              "cut.dat: error: at byte 62: short [stat-file-cut]\n"
              "hub.cfg:7: warning: hubarea 'X' matches no area [filter-matches-nothing]\n"
              "hub.cfg: 2 errors, 1 warning\n");
}

// --strict: the console's own lines as they are, then each error that is
// no fatal one in the GNU form; warnings and a fatal error stay on the console.
// A GNU line after a console line ended LF CR begins with a line feed, so
// that it begins a line for grep and the like, not after the CR.
TEST(Diagnostics, UnderStrictAlsoWriteEachErrorThatDoesNotEndTheRunInTheGnuForm) {
    const Finding fatal =
        Finding::error("hub.cfg", 3, FindingKind::cannot_open, "unknown keyword 'ignornode'")
            .with_console_line("Error opening `hub.cfg'!\n\r")
            .ending_the_run();
    const std::string text = testing::capture([&](std::FILE* stream) {
        const Console console(stream, true);
        Diagnostics diagnostics(console, Diagnostics::Form::console_and_errors);
        for (const Finding& finding : {unknown_keyword, cut_file, unmatched, fatal}) {
            diagnostics.report(finding);
        }
    });
    EXPECT_EQ(text,
              "Invalid keyword in config file: `ignornode'\n\r"
              "\nhub.cfg:3: error: unknown keyword 'ignornode' [unknown-keyword]\n"
              "cut.dat: error: at byte 62: short [stat-file-cut]\n"
              "Error opening `hub.cfg'!\n\r");
}

TEST(Diagnostics, UnderStrictAGnuLineAfterAConsoleLineEndedCrLfNeedsNoLineFeed) {
    const std::string text = testing::capture([&](std::FILE* stream) {
        const Console console(stream);
        Diagnostics diagnostics(console, Diagnostics::Form::console_and_errors);
        console.note("   Statfile     : hub.dat\r\n");
        diagnostics.report(cut_file);
        console.note(" - Reading:  hub.dat\n\r");
        diagnostics.report(cut_file);
    });
    EXPECT_EQ(text,
              "   Statfile     : hub.dat\r\n"
              "cut.dat: error: at byte 62: short [stat-file-cut]\n"
              " - Reading:  hub.dat\n\r"
              "\ncut.dat: error: at byte 62: short [stat-file-cut]\n");
}

// Bytes read from a file cannot move the cursor, clear the screen or hide
// the lines after them; other bytes, a UTF-8 letter too, stay as they are.
TEST(Diagnostics, WriteControlCharactersOfTheGnuFormAsHexEscapes) {
    const Finding hostile =
        Finding::error("a\tb.cfg", 2, FindingKind::unknown_keyword,
                       "unknown keyword '\x1B[2J\x1B[H\x1B[8m\x7F\x01\\caf\xC3\xA9'")
            .with_console_line("raw \x1B[8m\n\r");
    const std::string text = testing::capture([&](std::FILE* stream) {
        Diagnostics diagnostics = check_form(stream);
        diagnostics.report(hostile);
        diagnostics.write_summary("a\x1B.cfg");
    });
    EXPECT_EQ(text,
              "a\\x09b.cfg:2: error: unknown keyword "
              "'\\x1B[2J\\x1B[H\\x1B[8m\\x7F\\x01\\caf\xC3\xA9' [unknown-keyword]\n"
              "a\\x1B.cfg: 1 error, 0 warnings\n");
}

// A terminal in an 8-bit mode takes 0x9B for CSI, a UTF-8 one U+009B: both
// are escaped, while a UTF-8 letter whose continuation byte lies in
// 0x80-0x9F ("П" is D0 9F) stays whole.
TEST(Diagnostics, WriteC1ControlsOfTheGnuFormAsHexEscapes) {
    const std::string text = testing::capture([&](std::FILE* stream) {
        Diagnostics diagnostics = check_form(stream);
        diagnostics.report(Finding::error("hub.cfg", 4, FindingKind::unknown_keyword,
                                          "'\x9B"
                                          "2J|\xC2\x9B"
                                          "2J|\xD0\x9F|\x80|\xE9|\xC3'"));
    });
    EXPECT_EQ(text,
              "hub.cfg:4: error: '\\x9B"
              "2J|\xC2\\x9B"
              "2J|\xD0\x9F|\\x80|\xE9|\xC3' "
              "[unknown-keyword]\n");
}

TEST(Diagnostics, SummarySaysWhenNothingWasFound) {
    const std::string text = testing::capture([&](std::FILE* stream) {
        const Diagnostics diagnostics = check_form(stream);
        diagnostics.write_summary("tarnwick.cfg");
    });
    EXPECT_EQ(text, "tarnwick.cfg: no problems found\n");
}

TEST(Diagnostics, SummaryCountsOneErrorAndSeveralWarnings) {
    const std::string text = testing::capture([&](std::FILE* stream) {
        Diagnostics diagnostics = check_form(stream);
        diagnostics.report(unmatched);
        diagnostics.report(unmatched);
        diagnostics.report(cut_file);
        diagnostics.write_summary("hub.cfg");
    });
    EXPECT_EQ(text.substr(text.rfind("hub.cfg:")), "hub.cfg: 1 error, 2 warnings\n");
}

TEST(Formatted, IsPrintfIntoAStringOfAnyLength) {
    EXPECT_EQ(formatted(" ! Unable to open statistics file (%s) for read!\n\r", "a.dat"),
              " ! Unable to open statistics file (a.dat) for read!\n\r");
    const std::string long_name(5000, 'x');
    EXPECT_EQ(formatted("(%s)", long_name.c_str()), "(" + long_name + ")");
    EXPECT_EQ(formatted("%s", ""), "");
}

}  // namespace
}  // namespace tarnwick
