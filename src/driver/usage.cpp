/*
 * Builds the help and version texts as strings and leaves printing to the caller. The help is
 * fixed text cut wherever a value from elsewhere belongs: the default configuration name, the
 * posting defaults, the longest trend and the list of causes that count for --strict. A change to
 * one of those values therefore shows in the help by itself. The pieces fit together in one order
 * only, since some end in the middle of a sentence or lead into the piece that follows.
 */
#include "driver/usage.hpp"

#include <algorithm>
#include <string>

#include "config/settings.hpp"
#include "driver/history_options.hpp"
#include "driver/post_options.hpp"
#include "tool/finding_kinds.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

// The text around the default configuration name.
constexpr char usage_head[] =
    "Usage: tarnwick [OPTION]... [config-file] [/f]\n"
    "\n"
    "Reads the echomail statistics files that the configuration file names,\n"
    "merges their counts and writes the EchoMail Flow Report to standard\n"
    "output. Progress and diagnostics go to standard error.\n"
    "\n"
    "  config-file      the configuration file (default: ";
// Picks up in the middle of the line that the head leaves open, right after the configuration
// name, which is why it begins with a space and closes a parenthesis opened there. With a name
// such as my.cfg the line reads "(default: my.cfg in the". It ends on a full line, so the posting
// options can follow in the same columns.
constexpr char usage_tail[] =
    " in the\n"
    "                   current directory)\n"
    "  /f               mark pass-through areas with \"->\" in the report (any\n"
    "                   letter case; first or second argument that is no option)\n"
    "\n"
    "Options, the arguments that begin with -- (and -C), wherever they stand;\n"
    "a value may follow as the next argument too (--format json):\n"
    "  --format=FORMAT  write the report as FORMAT: text (the default), json,\n"
    "                   csv or html (a page with charts), with the same figures\n"
    "                   in each\n"
    "  -C DIR, --directory=DIR\n"
    "                   change to DIR before opening any file, so that relative\n"
    "                   names are read from there; each -C from the one before\n"
    "  --charset=NAME   read the bytes 0x80-0xFF of area names as latin1 (the\n"
    "                   default), cp437, cp850, cp866, koi8-r or utf-8 in JSON,\n"
    "                   CSV and HTML (written in UTF-8); the text report keeps\n"
    "                   the bytes as they are\n"
    "  --bill=AMOUNT    end the report with a bill: AMOUNT (such as 120.00, at\n"
    "                   most 6 decimals) split exactly among the nodes of NODE\n"
    "                   TOTALS by their unrounded shares; amounts carry two\n"
    "                   decimals (120 bills 120.00), more when AMOUNT has more\n"
    "  --bill-by=WEIGHT split the bill by bytes (the default) or msgs\n"
    "  --bill-exclude=ADDRESS\n"
    "                   leave a node, such as the uplink, out of the bill; a\n"
    "                   full address with zone; repeatable\n"
    "  --title=TEXT     head the report, in every format, with TEXT, such as the\n"
    "                   hub and the week; no control characters\n"
    "  --packet=DIR     write the report not to standard output but into one\n"
    "                   FidoNet packet (type 2+) in DIR, a tosser's inbound,\n"
    "                   named xxxxxxxx.pkt once whole; text format only\n"
    "  --post=AREA      post the text report in that packet as echomail in AREA\n"
    "  --bill-netmail   with --bill: send each payer its line of the bill as\n"
    "                   netmail to its sysop in that packet\n"
    "  --nodelist=FILE  with --bill-netmail: address each bill to the sysop that\n"
    "                   FILE, a FidoNet nodelist or point list, names (Sysop\n"
    "                   when it names none); repeatable\n"
    "  --from=ADDRESS   the hub's full address, which posts (needed by --packet);\n"
    "                   zone from 1, net below 65535\n";
// Begins and ends on whole lines, between two pieces made at run time. It stops after --reprint so
// that --trend, whose limit is filled in, still stands with the other options that work on the
// history.
constexpr char usage_after_posting[] =
    "  --history=FILE   record the report's period in FILE, an SQLite history made\n"
    "                   on first use, after the report: what it was made from, the\n"
    "                   bill and the packet; a period is recorded once. A JSON or\n"
    "                   HTML report shows each area's and node's change since the\n"
    "                   period recorded before\n"
    "  --period=LABEL   the period's name, 1 to 32 printable characters (default:\n"
    "                   the ISO week of the newest statistics file, as 2026-W51)\n"
    "  --replace        record a period the history has already anew\n"
    "  --repost         with --packet: post a period posted before once more\n"
    "  --reprint=LABEL  write the report of a recorded period from the history\n"
    "                   alone, in --format; the bill, --title, --charset and /f\n"
    "                   as recorded unless given\n";
// Takes up the options after --trend and runs on through the configuration keywords and the cron
// advice. Its last sentence ends in a colon and announces the causes, so the lines of
// doubt_cause_lines must come directly after it; text put between them would cut the sentence off
// from its list.
constexpr char usage_after_trend[] =
    "  --quiet          keep the console to what needs attention: no banner,\n"
    "                   settings, progress or closing line, only the problems\n"
    "  --check          check the configuration and every statistics file it\n"
    "                   names, write no report: each finding on standard error\n"
    "                   as FILE:LINE: error|warning: ..., then a summary line\n"
    "  --strict         exit with status 2 when the report was written but\n"
    "                   cannot be trusted (the causes below), and write each\n"
    "                   cause on standard error as --check does, --quiet too\n"
    "  --help, -h       show this text and exit (-h only as the first argument)\n"
    "  --version        show the version and exit\n"
    "  --               end the options, so a config-file may begin with -- or -C\n"
    "\n"
    "Configuration keywords, one per line; ';' starts a comment:\n"
    "  statfile FILE...          read these statistics files, the last named first\n"
    "  ignorenode ADDRESS...     drop these nodes' records, except in hub areas\n"
    "  ignorearea AREA...|all    leave these areas out of the report and totals\n"
    "  hubarea AREA...|all       count ignored nodes in these areas all the same\n"
    "  addnode ADDRESS           credit this node with the inbound traffic of\n"
    "                            every area that is not pass-through\n"
    "\n"
    "Running from cron, which starts in $HOME: -C makes the hub's relative\n"
    "names work, and --quiet writes to the console, so cron mails, only when\n"
    "something needs attention:\n"
    "  tarnwick --quiet --strict -C /fido/stats hub.cfg --format=json > week.json\n"
    "Status 0: the report is complete. 1: fatal, no report to use. 2 (with\n"
    "--strict): a report was written but is incomplete or doubtful, for one\n"
    "of these causes, each written as FILE:LINE: error: ... [KIND]:\n";
// The first newline makes an empty line, because the list of causes before it already ends its
// last line. The statuses are plain text, tied to no constant, so a changed exit status must be
// changed here by hand as well.
constexpr char usage_end[] =
    "\n"
    "Exit status: 0 after a complete run, also when some statistics files could\n"
    "not be opened; 1 when an option is not understood, when the -C folder\n"
    "cannot be entered, when the configuration file cannot be opened or names\n"
    "no statistics file, when memory runs out, when standard output cannot\n"
    "be written, or when the history cannot take the period or be read; with\n"
    "--strict, 2 when the report was written but is incomplete or doubtful.\n"
    "With --check: 0 when nothing needs attention, 1 otherwise.\n"
    "\n"
    "Full manual, with the JSON and CSV layouts: man tarnwick\n";

// The lines of the posting options that give their defaults and the least
// part, the posting's own figures.
std::string posting_default_lines() {
    // A std::string, so that + joins it to the literals; one name serves as the default of both
    // --from-name and --origin.
    const std::string name = default_poster_name;
    return "  --from-name=NAME who the messages are from (default: " + name + ")\n" +
           "  --origin=TEXT    the origin line's text (default: " + name + ")\n" +
           "  --part-size=BYTES\n"
           "                   post a longer report in parts of at most BYTES of\n"
           "                   report each (from " +
           std::to_string(smallest_part_size) +
           "), NODE TOTALS and the bill in\n"
           "                   the first, areas whole where they fit (default: " +
           std::to_string(default_part_size) + ")\n";
}

// The line of --trend, with the most periods a trend takes.
std::string trend_lines() {
    // The line breaks are fixed, so a longer number lengthens its line and rewraps nothing.
    return "  --trend=N        write the last N recorded periods (1 to " +
           std::to_string(most_trend_periods) +
           "), oldest first,\n"
           "                   in --format: each area's bytes and messages, each node's\n"
           "                   %Bytes, % Msgs and bill, with the change from the period\n"
           "                   before\n";
}

// One line a kind that counts for --strict: its name in a column, then
// what it means.
std::string doubt_cause_lines() {
    std::string lines;
    for (const FindingKindRow& row : finding_kinds) {
        if (!row.counts_for_strict) continue;
        std::string kind = "  " + std::string(row.name);
        // Pads the name to 32 characters, or by one space when it is too long for that. A
        // 10-character name with its indent takes 12, and max(13, 32) fills it up to 32; one of 35
        // takes 37, and max(38, 32) leaves a single space before the meaning. Without the + 1, a
        // name of 30 characters or more would run into its meaning.
        kind.resize(std::max<std::size_t>(kind.size() + 1, 32), ' ');
        lines += kind + std::string(row.meaning) + "\n";
    }
    return lines;
}

}  // namespace

std::string usage_text() {
    // The order is that of the printed text. The head is a char array and must meet a std::string
    // first, because two arrays cannot be added; from there on each + works on a string.
    return usage_head + std::string(default_config_name) + usage_tail + posting_default_lines() +
           usage_after_posting + trend_lines() + usage_after_trend + doubt_cause_lines() +
           usage_end;
}

std::string version_text() {
    // The newline puts the licence on a line of its own below the version; starting from a
    // std::string lets the char array be added to it.
    return std::string("tarnwick ") + program_version + "\n" + licence_line;
}

}  // namespace tarnwick
