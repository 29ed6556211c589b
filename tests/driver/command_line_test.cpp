// The command line, one named row per case: the options wherever they stand
// (--format, --directory and -C, --quiet, --help, --version, the bill, the
// packet and "--"), their values joined or in the next argument, and the positionals
// (only the first two count, "/f" in any case).
#include "driver/command_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

// The members with defaults hold what an empty command line gives, so a row names only what its
// arguments change; NoArguments has nothing but a name and an empty list. The rows use designated
// initializers, which C++20 accepts only in the order of declaration, so a member moved here would
// stop rows that name its neighbours from compiling.
struct CommandLineRow {
    // Ends up in the test's name through row_name, so it may hold only letters, digits and
    // underscores. It has to differ from the other names of its instantiation only: "Alone" is
    // used under Quiet and again under EndOfOptions.
    const char* name;
    // The row stores the pointers and not the characters. They have to stay valid until the test
    // runs, so the rows use string literals or the c_str() of strings at namespace scope. The
    // check of the configuration name also relies on them: it looks for the very same pointer in
    // this list.
    std::vector<const char*> args;           // after the program name
    // An empty string is not the same as none here. The argument "" is a file name without
    // characters and is expected as such, while no name at all is expected as a null pointer.
    std::optional<std::string> config = {};  // none: the default configuration file
    // Expected when "/f" or "/F" is the first or second positional. In {"hub.cfg", "x", "/f"} the
    // switch is third and the mark stays off; in {"hub.cfg", "--quiet", "/f"} it is second,
    // because options take no place among the positionals.
    bool mark_passthru = false;
    // The last --format wins. Since text is also the default, the row with "--format=text" shows
    // only that the value is accepted, not that it changes anything.
    ReportFormat format = ReportFormat::text;
    // A plain flag that takes no value: "--quiet=yes" does not switch it on but is refused as an
    // unknown option.
    bool quiet = false;
    // Decides how much of the row is compared. Only a report row goes on to the options and
    // positionals; for help, version and bad_option the test stops after the request and the
    // problem text.
    Request request = Request::report;
    // The whole message, compared exactly. It has to be empty for help, version and report rows
    // too, because the test compares it before looking at the kind of request.
    std::string problem = {};  // for Request::bad_option
    // Empty can stand for "no title" without doubt, because "--title=" is refused as empty and so
    // cannot give a report with an empty title.
    std::string title = {};    // --title; empty for none
    // The values of --directory and -C together, in the order written, whichever form each one
    // has: "-C /fido", "--directory=stats" and "-Cweek" give three entries. Empty values are kept,
    // so "--directory=" followed by -C with an empty argument gives two empty strings.
    std::vector<std::string> directories = {};
    // Independent of strict: "--strict --check" expects both, and neither one switches the other
    // on.
    bool check = false;
    bool strict = false;
    // Compared as the enumeration value, so this shows which name on the command line selects
    // which charset. Latin-1 is the default and is also accepted by name.
    Charset charset = Charset::latin1;
    // In {"hub.cfg", "x", "/F"} only "x" is listed, since a switch that comes too late is passed
    // over without a word. A name hidden by a first "/f" is listed, but a second "/f" in its place
    // is not.
    std::vector<std::string> ignored = {};  // positionals neither the name nor "/f"
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row with it, so it must
// share the namespace of CommandLineRow. The arguments are shown as well as the name, so the
// command line can be repeated from the message.
void PrintTo(const CommandLineRow& row, std::ostream* os) {
    *os << row.name << " [";
    // The quotes make empty arguments and blanks at either end visible, which matters for rows
    // such as {""}, {"/f "} and {" /f"}.
    for (const char* arg : row.args) *os << " \"" << arg << '"';
    *os << " ]";
}

// A function of its own because ASSERT_NE returns from the function it stands in. A missing name
// ends only this check, and the caller still compares the directories and the ignored arguments.
// The fatal GoogleTest checks also need a function that returns void, so this one cannot hand back
// a result.
void expect_config_name(const CommandLine& line, const CommandLineRow& row) {
    if (!row.config) {
        // The message streams the name as a C string. GoogleTest evaluates it only when the check
        // fails, and then the pointer is not null, so a row that passes does not stream a null
        // pointer.
        EXPECT_EQ(line.config_name, nullptr) << "names \"" << line.config_name << '"';
        return;
    }
    // Has to come before the next check, which builds a std::string from the pointer and must not
    // do that with null.
    ASSERT_NE(line.config_name, nullptr);
    // Compares the characters, whereas the search below compares addresses. A parser that handed
    // out its own copy of "hub.cfg" would pass here and fail there.
    EXPECT_EQ(std::string(line.config_name), *row.config);
    // The name is one of the arguments itself, not a copy that could differ.
    EXPECT_NE(std::ranges::find(row.args, line.config_name), row.args.end());
}

// Empty, since a row holds all that a test needs. The instantiations below share the one test
// body, and their prefixes keep the test names apart.
class CommandLineTable : public ::testing::TestWithParam<CommandLineRow> {};

// Parses the row's arguments once and compares in two steps: the request and the problem for all
// rows, then the options and positionals for rows that ask for a report. The packet and bill
// values are not compared here; BillOptionsOf and PostOptionsOf do that.
TEST_P(CommandLineTable, GivesTheRequestTheOptionsAndThePositionals) {
    const CommandLineRow& row = GetParam();
    // The list starts behind the program name, so its first entry is the first real argument. That
    // matters for "-h", which means help only in that place.
    const CommandLine line = parse_command_line(row.args);
    EXPECT_EQ(line.request, row.request);
    // Compared before the early return, so a help or version row also makes sure that no message
    // was left behind.
    EXPECT_EQ(line.problem, row.problem);
    // For the other requests the rows do not say what the options became. {"--format=json",
    // "--quiet", "--help"} names neither the format nor the quiet flag, and comparing them with
    // the defaults would claim something the row does not mean.
    if (row.request != Request::report) return;
    // From here on the checks are non-fatal, so a row with several wrong options reports them all
    // in one run.
    EXPECT_EQ(line.format, row.format);
    EXPECT_EQ(line.quiet, row.quiet);
    EXPECT_EQ(line.charset, row.charset);
    EXPECT_EQ(line.mark_passthru, row.mark_passthru);
    EXPECT_EQ(line.check, row.check);
    EXPECT_EQ(line.strict, row.strict);
    EXPECT_EQ(line.title, row.title);
    expect_config_name(line, row);
    // Order counts in this comparison: the same folders in another sequence fail.
    EXPECT_EQ(line.directories, row.directories);
    // The ignored arguments are copied into strings so that the comparison is by content and not
    // by address, and so that a failure prints them as text.
    EXPECT_EQ(
        std::vector<std::string>(line.ignored_arguments.begin(), line.ignored_arguments.end()),
        row.ignored);
}

// Used by the instantiations of CommandLineTable, so that a failing row is known by its name and
// can be picked with a test filter. The bill and post tables further down pass no such function
// and are numbered instead.
std::string row_name(const ::testing::TestParamInfo<CommandLineRow>& info) {
    return info.param.name;
}

// Short names for the rows. Text has none because it is the default format and a row expects it by
// leaving the format out.
constexpr auto json = ReportFormat::json;
constexpr auto csv = ReportFormat::csv;
constexpr auto html = ReportFormat::html;
// These three are the requests that end the comparison early. A report is the default request and
// is not written in the rows, so a row without .request is one whose command line must be
// accepted.
constexpr auto help = Request::help;
constexpr auto version = Request::version;
constexpr auto bad_option = Request::bad_option;

// Every combination of the two positionals, one row each.
INSTANTIATE_TEST_SUITE_P(
    EveryCombination, CommandLineTable,
    ::testing::Values(CommandLineRow{.name = "NoArguments", .args = {}},
                      CommandLineRow{.name = "SwitchAlone", .args = {"/f"}, .mark_passthru = true},
                      CommandLineRow{.name = "SwitchFirstHidesTheName",
                                     .args = {"/F", "hub.cfg"},
                                     .mark_passthru = true,
                                     .ignored = {"hub.cfg"}},
                      CommandLineRow{.name = "NameAlone", .args = {"hub.cfg"}, .config = "hub.cfg"},
                      CommandLineRow{.name = "NameThenSwitch",
                                     .args = {"hub.cfg", "/F"},
                                     .config = "hub.cfg",
                                     .mark_passthru = true},
                      CommandLineRow{.name = "SwitchThirdIsIgnored",
                                     .args = {"hub.cfg", "x", "/f"},
                                     .config = "hub.cfg",
                                     .ignored = {"x"}}),
    row_name);

// The rules behind those combinations.
INSTANTIATE_TEST_SUITE_P(
    Rules, CommandLineTable,
    ::testing::Values(
        // Either case of the switch in either of the first two places.
        CommandLineRow{.name = "UpperCaseSwitchAlone", .args = {"/F"}, .mark_passthru = true},
        CommandLineRow{.name = "LowerCaseSwitchFirst",
                       .args = {"/f", "hub.cfg"},
                       .mark_passthru = true,
                       .ignored = {"hub.cfg"}},
        CommandLineRow{.name = "LowerCaseSwitchSecond",
                       .args = {"hub.cfg", "/f"},
                       .config = "hub.cfg",
                       .mark_passthru = true},
        // A first "/f" hides the second argument: neither switch nor name.
        CommandLineRow{
            .name = "SwitchFirstHidesASecondSwitch", .args = {"/f", "/f"}, .mark_passthru = true},
        CommandLineRow{.name = "SwitchFirstHidesASecondSwitchAndTheThirdIsIgnored",
                       .args = {"/F", "/f", "hub.cfg"},
                       .mark_passthru = true,
                       .ignored = {"hub.cfg"}},
        CommandLineRow{.name = "SwitchFirstThenMoreArguments",
                       .args = {"/f", "x", "y", "z"},
                       .mark_passthru = true,
                       .ignored = {"x", "y", "z"}},
        // A third or later argument is never looked at.
        CommandLineRow{.name = "UpperCaseSwitchThirdIsIgnored",
                       .args = {"hub.cfg", "x", "/F"},
                       .config = "hub.cfg",
                       .ignored = {"x"}},
        CommandLineRow{.name = "SwitchFourthIsIgnored",
                       .args = {"hub.cfg", "x", "y", "/f"},
                       .config = "hub.cfg",
                       .ignored = {"x", "y"}},
        CommandLineRow{.name = "SecondNameIsIgnored",
                       .args = {"hub.cfg", "other.cfg"},
                       .config = "hub.cfg",
                       .ignored = {"other.cfg"}},
        // The switch second keeps its marks whatever follows it.
        CommandLineRow{.name = "SwitchSecondOfThree",
                       .args = {"hub.cfg", "/f", "other.cfg"},
                       .config = "hub.cfg",
                       .mark_passthru = true,
                       .ignored = {"other.cfg"}},
        CommandLineRow{.name = "SwitchSecondOfFour",
                       .args = {"hub.cfg", "/F", "x", "/f"},
                       .config = "hub.cfg",
                       .mark_passthru = true,
                       .ignored = {"x"}},
        // The same name twice is still a second name.
        CommandLineRow{.name = "SameNameTwice",
                       .args = {"hub.cfg", "hub.cfg"},
                       .config = "hub.cfg",
                       .ignored = {"hub.cfg"}},
        // Only the exact two characters are the switch.
        CommandLineRow{.name = "DashFIsAName", .args = {"-f"}, .config = "-f"},
        CommandLineRow{.name = "FIsAName", .args = {"f"}, .config = "f"},
        CommandLineRow{.name = "SlashIsAName", .args = {"/"}, .config = "/"},
        CommandLineRow{.name = "SlashFFIsAName", .args = {"/ff"}, .config = "/ff"},
        CommandLineRow{.name = "SwitchWithTrailingBlankIsAName", .args = {"/f "}, .config = "/f "},
        CommandLineRow{.name = "SwitchWithLeadingBlankIsAName", .args = {" /f"}, .config = " /f"},
        CommandLineRow{.name = "BackslashFIsAName", .args = {"\\f"}, .config = "\\f"},
        CommandLineRow{.name = "SlashGIsAName", .args = {"/g"}, .config = "/g"},
        CommandLineRow{.name = "SlashFXIsAName", .args = {"/fx"}, .config = "/fx"},
        CommandLineRow{.name = "DoubleSlashFIsAName", .args = {"//f"}, .config = "//f"},
        CommandLineRow{.name = "DashFSecondIsNoSwitch",
                       .args = {"hub.cfg", "-f"},
                       .config = "hub.cfg",
                       .ignored = {"-f"}},
        CommandLineRow{.name = "SlashFFSecondIsNoSwitch",
                       .args = {"hub.cfg", "/ff"},
                       .config = "hub.cfg",
                       .ignored = {"/ff"}},
        CommandLineRow{.name = "FSecondIsNoSwitch",
                       .args = {"hub.cfg", "F"},
                       .config = "hub.cfg",
                       .ignored = {"F"}},
        // Folding is ASCII only: no other byte stands for "f" or "F".
        CommandLineRow{.name = "LatinCapitalAeIsNoF", .args = {"/\xc6"}, .config = "/\xc6"},
        CommandLineRow{.name = "LatinSmallAeIsNoF", .args = {"/\xe6"}, .config = "/\xe6"},
        CommandLineRow{.name = "FWithoutBit6IsNoF", .args = {"/\x06"}, .config = "/\x06"},
        // An empty argument is a (strange) file name, not "no argument".
        CommandLineRow{.name = "EmptyArgumentIsAName", .args = {""}, .config = ""},
        CommandLineRow{
            .name = "EmptyNameThenSwitch", .args = {"", "/f"}, .config = "", .mark_passthru = true},
        // Any file name, also one that reads like a keyword or an address.
        CommandLineRow{.name = "DefaultNameGivenThenSwitch",
                       .args = {"TARNWICK.CFG", "/F"},
                       .config = "TARNWICK.CFG",
                       .mark_passthru = true},
        CommandLineRow{.name = "KeywordIsAName", .args = {"statfile"}, .config = "statfile"}),
    row_name);

// A format is an option and takes no positional place: in {"--format=json", "/f"} the switch is
// the first positional and sets the mark, and in {"--format=json", "hub.cfg", "/F"} it is the
// second. With two formats the later one replaces the earlier, so csv followed by json expects
// json and no complaint.
INSTANTIATE_TEST_SUITE_P(
    Formats, CommandLineTable,
    ::testing::Values(CommandLineRow{.name = "Text", .args = {"--format=text"}},
                      CommandLineRow{.name = "Json", .args = {"--format=json"}, .format = json},
                      CommandLineRow{.name = "CsvThenName",
                                     .args = {"--format=csv", "hub.cfg"},
                                     .config = "hub.cfg",
                                     .format = csv},
                      CommandLineRow{.name = "JsonThenSwitch",
                                     .args = {"--format=json", "/f"},
                                     .mark_passthru = true,
                                     .format = json},
                      CommandLineRow{.name = "JsonThenNameAndSwitch",
                                     .args = {"--format=json", "hub.cfg", "/F"},
                                     .config = "hub.cfg",
                                     .mark_passthru = true,
                                     .format = json},
                      CommandLineRow{.name = "TheLastOfSeveralCounts",
                                     .args = {"--format=csv", "--format=json"},
                                     .format = json},
                      CommandLineRow{.name = "HtmlThenNameAndSwitch",
                                     .args = {"--format=html", "hub.cfg", "/f"},
                                     .config = "hub.cfg",
                                     .mark_passthru = true,
                                     .format = html}),
    row_name);

// The flag may stand before or after a format and leaves the positionals as they would be without
// it. In {"--format=csv", "--quiet", "/f"} the switch counts as the first positional although it
// is the third argument.
INSTANTIATE_TEST_SUITE_P(
    Quiet, CommandLineTable,
    ::testing::Values(CommandLineRow{.name = "Alone", .args = {"--quiet"}, .quiet = true},
                      CommandLineRow{.name = "BeforeAFormatAndAName",
                                     .args = {"--quiet", "--format=json", "hub.cfg"},
                                     .config = "hub.cfg",
                                     .format = json,
                                     .quiet = true},
                      CommandLineRow{.name = "AfterAFormatThenSwitch",
                                     .args = {"--format=csv", "--quiet", "/f"},
                                     .mark_passthru = true,
                                     .format = csv,
                                     .quiet = true},
                      CommandLineRow{.name = "WithFormatNameAndSwitch",
                                     .args = {"--quiet", "--format=text", "hub.cfg", "/f"},
                                     .config = "hub.cfg",
                                     .mark_passthru = true,
                                     .quiet = true}),
    row_name);

// The first "--" is dropped and what follows is positional, however it looks. In {"--quiet", "--",
// "--help", "/f"} the flag is still an option, "--help" becomes the configuration name and "/f" is
// the second positional, so the mark is set. A second "--" is an ordinary name. Since the marker
// takes no place itself, {"hub.cfg", "--", "/f"} gives the same result as without it.
INSTANTIATE_TEST_SUITE_P(
    EndOfOptions, CommandLineTable,
    ::testing::Values(
        // "--" lets a configuration file's name begin with "--".
        CommandLineRow{
            .name = "NameBeginningWithDashes", .args = {"--", "--odd.cfg"}, .config = "--odd.cfg"},
        CommandLineRow{.name = "HelpAfterItIsAName",
                       .args = {"--quiet", "--", "--help", "/f"},
                       .config = "--help",
                       .mark_passthru = true,
                       .quiet = true},
        CommandLineRow{.name = "Alone", .args = {"--"}},
        CommandLineRow{.name = "ASecondIsAName", .args = {"--", "--"}, .config = "--"},
        // After it nothing is an option, also where an option could stand.
        CommandLineRow{.name = "FormatAfterItAndANameIsAPositional",
                       .args = {"--", "hub.cfg", "--format=json"},
                       .config = "hub.cfg",
                       .ignored = {"--format=json"}},
        CommandLineRow{
            .name = "DirectoryAfterItIsAName", .args = {"--", "-Cdir"}, .config = "-Cdir"},
        // "--" is no positional: a "/f" after it is still the second.
        CommandLineRow{.name = "SwitchAfterItIsTheSecondPositional",
                       .args = {"hub.cfg", "--", "/f"},
                       .config = "hub.cfg",
                       .mark_passthru = true},
        // A single dash is no option.
        CommandLineRow{
            .name = "SingleDashIsAName", .args = {"-", "/f"}, .config = "-", .mark_passthru = true},
        CommandLineRow{.name = "ShortOptionIsAName", .args = {"-q"}, .config = "-q"}),
    row_name);

// Arguments are taken from left to right and the first --help or --version decides, so "--version
// --help" is a version request. "-h" is special: it counts only as the very first argument. After
// "--quiet" it is the first positional and so the configuration name, and after "hub.cfg" it is a
// second positional and lands among the ignored ones.
INSTANTIATE_TEST_SUITE_P(
    HelpAndVersion, CommandLineTable,
    ::testing::Values(
        CommandLineRow{.name = "LongHelp", .args = {"--help"}, .request = help},
        CommandLineRow{.name = "ShortHelp", .args = {"-h"}, .request = help},
        CommandLineRow{
            .name = "VersionBeforeAName", .args = {"--version", "hub.cfg"}, .request = version},
        // Anywhere among the options.
        CommandLineRow{.name = "HelpAfterOtherOptions",
                       .args = {"--format=json", "--quiet", "--help"},
                       .request = help},
        CommandLineRow{
            .name = "VersionAfterQuiet", .args = {"--quiet", "--version"}, .request = version},
        // The first of them answers.
        CommandLineRow{
            .name = "VersionBeforeHelp", .args = {"--version", "--help"}, .request = version},
        // "-h" only as the very first argument.
        CommandLineRow{.name = "ShortHelpAfterAnOptionIsAName",
                       .args = {"--quiet", "-h"},
                       .config = "-h",
                       .quiet = true},
        CommandLineRow{.name = "ShortHelpSecondIsIgnored",
                       .args = {"hub.cfg", "-h"},
                       .config = "hub.cfg",
                       .ignored = {"-h"}}),
    row_name);

// The wording shows which check refused the argument. An unknown name is quoted whole, with "="
// and value, as in '--formats=json'; a known option with a bad value quotes only the value, as in
// 'xml'. Names and values are matched exactly, in lower case and at full length. A flag given a
// value, such as "--help=1", counts as an unknown option. The first bad option in order is the one
// reported, so "--foo --help" does not ask for help.
INSTANTIATE_TEST_SUITE_P(
    BadOptions, CommandLineTable,
    ::testing::Values(
        CommandLineRow{.name = "Unknown",
                       .args = {"--foo"},
                       .request = bad_option,
                       .problem = "unrecognized option '--foo'"},
        CommandLineRow{.name = "UnknownFormat",
                       .args = {"--format=xml"},
                       .request = bad_option,
                       .problem = "invalid format 'xml' (use text, json, csv or html)"},
        CommandLineRow{.name = "FormatWithoutValue",
                       .args = {"--format"},
                       .request = bad_option,
                       .problem = "option '--format' requires an argument"},
        CommandLineRow{.name = "FormatWithEmptyValue",
                       .args = {"--format="},
                       .request = bad_option,
                       .problem = "invalid format '' (use text, json, csv or html)"},
        CommandLineRow{.name = "FormatInUpperCase",
                       .args = {"--format=JSON"},
                       .request = bad_option,
                       .problem = "invalid format 'JSON' (use text, json, csv or html)"},
        CommandLineRow{.name = "HtmlInUpperCase",
                       .args = {"--format=HTML"},
                       .request = bad_option,
                       .problem = "invalid format 'HTML' (use text, json, csv or html)"},
        CommandLineRow{.name = "LongerNameThanFormat",
                       .args = {"--formats=json"},
                       .request = bad_option,
                       .problem = "unrecognized option '--formats=json'"},
        CommandLineRow{.name = "QuietInUpperCase",
                       .args = {"--Quiet"},
                       .request = bad_option,
                       .problem = "unrecognized option '--Quiet'"},
        CommandLineRow{.name = "HelpWithAValue",
                       .args = {"--help=1"},
                       .request = bad_option,
                       .problem = "unrecognized option '--help=1'"},
        // Options are taken in order: a bad one before --help is reported.
        CommandLineRow{.name = "UnknownBeforeHelp",
                       .args = {"--foo", "--help"},
                       .request = bad_option,
                       .problem = "unrecognized option '--foo'"},
        CommandLineRow{.name = "UnknownFormatAfterQuiet",
                       .args = {"--quiet", "--format=pdf", "hub.cfg"},
                       .request = bad_option,
                       .problem = "invalid format 'pdf' (use text, json, csv or html)"}),
    row_name);

using Dirs = std::vector<std::string>;

// Before a "--", an argument that begins with "--" or "-C" is an option
// wherever it stands; the others keep the positional rules among themselves.
INSTANTIATE_TEST_SUITE_P(
    OptionsAnywhere, CommandLineTable,
    ::testing::Values(
        CommandLineRow{.name = "FormatAfterTheName",
                       .args = {"hub.cfg", "--format=json"},
                       .config = "hub.cfg",
                       .format = json},
        CommandLineRow{.name = "QuietBetweenNameAndSwitch",
                       .args = {"hub.cfg", "--quiet", "/f"},
                       .config = "hub.cfg",
                       .mark_passthru = true,
                       .quiet = true},
        CommandLineRow{.name = "FormatAfterSwitchAndName",
                       .args = {"hub.cfg", "/f", "--format=csv"},
                       .config = "hub.cfg",
                       .mark_passthru = true,
                       .format = csv},
        // A first "/f" still hides the next positional, with options between.
        CommandLineRow{.name = "OptionsAfterSwitchFirst",
                       .args = {"/f", "--quiet", "hub.cfg", "--format=json"},
                       .mark_passthru = true,
                       .format = json,
                       .quiet = true,
                       .ignored = {"hub.cfg"}},
        CommandLineRow{.name = "OptionsBetweenNameAndSwitch",
                       .args = {"hub.cfg", "--format", "json", "-C", "d", "/F"},
                       .config = "hub.cfg",
                       .mark_passthru = true,
                       .format = json,
                       .directories = {"d"}},
        CommandLineRow{.name = "HelpAfterTheName", .args = {"hub.cfg", "--help"}, .request = help},
        CommandLineRow{
            .name = "VersionAfterTheSwitch", .args = {"/f", "--version"}, .request = version},
        CommandLineRow{.name = "UnknownAfterTheSwitch",
                       .args = {"/f", "--bogus"},
                       .request = bad_option,
                       .problem = "unrecognized option '--bogus'"},
        // Still no short options but -C: "-h" counts only first, "-x" is a name.
        CommandLineRow{.name = "ShortHelpAfterANameIsIgnored",
                       .args = {"hub.cfg", "-h"},
                       .config = "hub.cfg",
                       .ignored = {"-h"}},
        CommandLineRow{.name = "OtherShortOptionAfterAnOptionIsAName",
                       .args = {"--quiet", "-x"},
                       .config = "-x",
                       .quiet = true}),
    row_name);

// An option that takes a value takes it after "=" or from the next argument,
// whatever that argument is; -C also straight after the letter.
INSTANTIATE_TEST_SUITE_P(
    OptionValues, CommandLineTable,
    ::testing::Values(
        CommandLineRow{.name = "FormatFromTheNextArgument",
                       .args = {"--format", "json", "hub.cfg"},
                       .config = "hub.cfg",
                       .format = json},
        CommandLineRow{.name = "FormatFromTheNextArgumentAfterTheName",
                       .args = {"hub.cfg", "--format", "csv"},
                       .config = "hub.cfg",
                       .format = csv},
        CommandLineRow{.name = "NextArgumentThatLooksLikeAnOption",
                       .args = {"--format", "--quiet"},
                       .request = bad_option,
                       .problem = "invalid format '--quiet' (use text, json, csv or html)"},
        CommandLineRow{.name = "NextArgumentThatIsTheSwitch",
                       .args = {"--directory", "/f", "hub.cfg"},
                       .config = "hub.cfg",
                       .directories = {"/f"}},
        CommandLineRow{.name = "DirectoryJoined",
                       .args = {"--directory=/fido/stats", "hub.cfg"},
                       .config = "hub.cfg",
                       .directories = {"/fido/stats"}},
        CommandLineRow{.name = "DirectoryFromTheNextArgument",
                       .args = {"hub.cfg", "--directory", "stats"},
                       .config = "hub.cfg",
                       .directories = {"stats"}},
        CommandLineRow{.name = "ShortDirectoryFromTheNextArgument",
                       .args = {"-C", "stats", "hub.cfg"},
                       .config = "hub.cfg",
                       .directories = {"stats"}},
        CommandLineRow{.name = "ShortDirectoryJoined",
                       .args = {"hub.cfg", "-Cstats"},
                       .config = "hub.cfg",
                       .directories = {"stats"}},
        CommandLineRow{.name = "ShortDirectoryJoinedKeepsAnEqualsSign",
                       .args = {"-C=x"},
                       .directories = {"=x"}},
        CommandLineRow{.name = "DirectoryMayBeEmpty",
                       .args = {"--directory=", "-C", ""},
                       .directories = {"", ""}},
        // Each is kept, in order: each is entered from the one before.
        CommandLineRow{.name = "SeveralDirectories",
                       .args = {"-C", "/fido", "hub.cfg", "--directory=stats", "-Cweek"},
                       .config = "hub.cfg",
                       .directories = {"/fido", "stats", "week"}},
        // The value is taken before "--" could end the options.
        CommandLineRow{.name = "DirectoryNamedLikeTheEndOfOptions",
                       .args = {"-C", "--", "--quiet"},
                       .quiet = true,
                       .directories = {"--"}}),
    row_name);

// The value that is missing, in GNU getopt's words.
INSTANTIATE_TEST_SUITE_P(
    MissingValues, CommandLineTable,
    ::testing::Values(CommandLineRow{.name = "FormatLast",
                                     .args = {"hub.cfg", "--format"},
                                     .request = bad_option,
                                     .problem = "option '--format' requires an argument"},
                      CommandLineRow{.name = "DirectoryLast",
                                     .args = {"hub.cfg", "--directory"},
                                     .request = bad_option,
                                     .problem = "option '--directory' requires an argument"},
                      CommandLineRow{.name = "ShortDirectoryLast",
                                     .args = {"hub.cfg", "-C"},
                                     .request = bad_option,
                                     .problem = "option requires an argument -- 'C'"},
                      CommandLineRow{.name = "BillExcludeLast",
                                     .args = {"--bill=1", "--bill-exclude"},
                                     .request = bad_option,
                                     .problem = "option '--bill-exclude' requires an argument"},
                      CommandLineRow{.name = "QuietWithAValueIsUnknown",
                                     .args = {"--quiet=yes"},
                                     .request = bad_option,
                                     .problem = "unrecognized option '--quiet=yes'"},
                      CommandLineRow{.name = "LongerNameThanDirectory",
                                     .args = {"--directory-x=y"},
                                     .request = bad_option,
                                     .problem = "unrecognized option '--directory-x=y'"}),
    row_name);

// --check and --strict: options like the others, before the positionals.
INSTANTIATE_TEST_SUITE_P(
    CheckAndStrict, CommandLineTable,
    ::testing::Values(CommandLineRow{.name = "CheckAlone", .args = {"--check"}, .check = true},
                      CommandLineRow{.name = "CheckThenName",
                                     .args = {"--check", "hub.cfg"},
                                     .config = "hub.cfg",
                                     .check = true},
                      CommandLineRow{.name = "StrictQuietThenNameAndSwitch",
                                     .args = {"--quiet", "--strict", "hub.cfg", "/f"},
                                     .config = "hub.cfg",
                                     .mark_passthru = true,
                                     .quiet = true,
                                     .strict = true},
                      CommandLineRow{.name = "StrictWithAFormat",
                                     .args = {"--strict", "--format=json"},
                                     .format = json,
                                     .strict = true},
                      CommandLineRow{.name = "CheckAndStrictTogether",
                                     .args = {"--strict", "--check"},
                                     .check = true,
                                     .strict = true},
                      CommandLineRow{.name = "CheckAfterAName",
                                     .args = {"hub.cfg", "--check"},
                                     .config = "hub.cfg",
                                     .check = true},
                      CommandLineRow{.name = "CheckWithAValue",
                                     .args = {"--check=yes"},
                                     .request = bad_option,
                                     .problem = "unrecognized option '--check=yes'"},
                      CommandLineRow{.name = "StrictInUpperCase",
                                     .args = {"--STRICT"},
                                     .request = bad_option,
                                     .problem = "unrecognized option '--STRICT'"}),
    row_name);

// Joined to "invalid bill amount '...'", the answer to a text that is no amount. A sign, blank,
// comma, exponent, second point, missing whole part or missing decimals behind the point all lead
// to it, and so does a seventh decimal. An amount in the right form that does not fit in 64 bits
// gets another message, "is too large", without this ending.
const std::string amount_form = " (a plain decimal with at most 6 decimals, such as 120 or 120.00)";
// Joined to the message about a bad --bill-exclude address. The zone may not be left out, so
// '250/200' is refused although it names a net and a node. A part above 65535 gets the same
// message, as the row with net 65536 shows. Addresses given with --from have an ending of their
// own.
const std::string address_form = " (use zone:net/node or zone:net/node.point)";

// Bill options that are refused before any file is opened.
INSTANTIATE_TEST_SUITE_P(
    BadBillOptions, CommandLineTable,
    ::testing::Values(CommandLineRow{.name = "BillAlone",
                                     .args = {"--bill"},
                                     .request = bad_option,
                                     .problem = "option '--bill' requires an argument"},
                      CommandLineRow{.name = "BillEmpty",
                                     .args = {"--bill="},
                                     .request = bad_option,
                                     .problem = "invalid bill amount ''" + amount_form},
                      CommandLineRow{.name = "BillWithLetters",
                                     .args = {"--bill=12x"},
                                     .request = bad_option,
                                     .problem = "invalid bill amount '12x'" + amount_form},
                      CommandLineRow{.name = "BillNegative",
                                     .args = {"--bill=-5"},
                                     .request = bad_option,
                                     .problem = "invalid bill amount '-5'" + amount_form},
                      CommandLineRow{.name = "BillWithPlus",
                                     .args = {"--bill=+5"},
                                     .request = bad_option,
                                     .problem = "invalid bill amount '+5'" + amount_form},
                      CommandLineRow{.name = "BillWithSpace",
                                     .args = {"--bill= 5"},
                                     .request = bad_option,
                                     .problem = "invalid bill amount ' 5'" + amount_form},
                      CommandLineRow{.name = "BillWithExponent",
                                     .args = {"--bill=1e3"},
                                     .request = bad_option,
                                     .problem = "invalid bill amount '1e3'" + amount_form},
                      CommandLineRow{.name = "BillWithComma",
                                     .args = {"--bill=120,00"},
                                     .request = bad_option,
                                     .problem = "invalid bill amount '120,00'" + amount_form},
                      CommandLineRow{.name = "BillWithoutWholePart",
                                     .args = {"--bill=.5"},
                                     .request = bad_option,
                                     .problem = "invalid bill amount '.5'" + amount_form},
                      CommandLineRow{.name = "BillWithoutDecimals",
                                     .args = {"--bill=5."},
                                     .request = bad_option,
                                     .problem = "invalid bill amount '5.'" + amount_form},
                      CommandLineRow{.name = "BillWithTwoPoints",
                                     .args = {"--bill=1.2.3"},
                                     .request = bad_option,
                                     .problem = "invalid bill amount '1.2.3'" + amount_form},
                      CommandLineRow{.name = "BillWithSevenDecimals",
                                     .args = {"--bill=1.1234567"},
                                     .request = bad_option,
                                     .problem = "invalid bill amount '1.1234567'" + amount_form},
                      // 2^64 units do not fit; 2^64 - 1 does (below). A whole
                      // amount counts in hundredths.
                      CommandLineRow{.name = "BillPast64Bits",
                                     .args = {"--bill=18446744073709551616"},
                                     .request = bad_option,
                                     .problem = "bill amount '18446744073709551616' is too large"},
                      CommandLineRow{.name = "BillPast64BitsInHundredths",
                                     .args = {"--bill=184467440737095517"},
                                     .request = bad_option,
                                     .problem = "bill amount '184467440737095517' is too large"},
                      CommandLineRow{.name = "BillPast64BitsInHundredthsOfOneDecimal",
                                     .args = {"--bill=184467440737095516.2"},
                                     .request = bad_option,
                                     .problem = "bill amount '184467440737095516.2' is too large"},
                      CommandLineRow{.name = "BillPast64BitsInUnits",
                                     .args = {"--bill=184467440737095.51616"},
                                     .request = bad_option,
                                     .problem = "bill amount '184467440737095.51616' is too large"},
                      CommandLineRow{.name = "BillByInUpperCase",
                                     .args = {"--bill=1", "--bill-by=Bytes"},
                                     .request = bad_option,
                                     .problem = "invalid bill weight 'Bytes' (use bytes or msgs)"},
                      CommandLineRow{.name = "BillByAlone",
                                     .args = {"--bill=1", "--bill-by"},
                                     .request = bad_option,
                                     .problem = "option '--bill-by' requires an argument"},
                      CommandLineRow{.name = "BillExcludeWithoutZone",
                                     .args = {"--bill=1", "--bill-exclude=250/200"},
                                     .request = bad_option,
                                     .problem = "invalid node address '250/200'" + address_form},
                      CommandLineRow{.name = "BillExcludeWithoutNode",
                                     .args = {"--bill=1", "--bill-exclude=2:250"},
                                     .request = bad_option,
                                     .problem = "invalid node address '2:250'" + address_form},
                      CommandLineRow{.name = "BillExcludeWithTrailingLetter",
                                     .args = {"--bill=1", "--bill-exclude=2:250/200x"},
                                     .request = bad_option,
                                     .problem = "invalid node address '2:250/200x'" + address_form},
                      CommandLineRow{.name = "BillExcludeWithEmptyPoint",
                                     .args = {"--bill=1", "--bill-exclude=2:250/200."},
                                     .request = bad_option,
                                     .problem = "invalid node address '2:250/200.'" + address_form},
                      CommandLineRow{
                          .name = "BillExcludeWithTwoPoints",
                          .args = {"--bill=1", "--bill-exclude=2:250/200.1.2"},
                          .request = bad_option,
                          .problem = "invalid node address '2:250/200.1.2'" + address_form},
                      CommandLineRow{.name = "BillExcludeNetPast16Bits",
                                     .args = {"--bill=1", "--bill-exclude=2:65536/1"},
                                     .request = bad_option,
                                     .problem = "invalid node address '2:65536/1'" + address_form},
                      CommandLineRow{.name = "BillExcludeWithSpace",
                                     .args = {"--bill=1", "--bill-exclude= 2:250/1"},
                                     .request = bad_option,
                                     .problem = "invalid node address ' 2:250/1'" + address_form},
                      CommandLineRow{.name = "BillExcludeEmpty",
                                     .args = {"--bill=1", "--bill-exclude="},
                                     .request = bad_option,
                                     .problem = "invalid node address ''" + address_form},
                      // The details of a bill need the bill, wherever it would stand.
                      CommandLineRow{.name = "BillByWithoutBill",
                                     .args = {"--bill-by=msgs"},
                                     .request = bad_option,
                                     .problem = "--bill-by needs --bill"},
                      CommandLineRow{.name = "BillExcludeWithoutBill",
                                     .args = {"--bill-exclude=2:250/200", "--bill-by=bytes"},
                                     .request = bad_option,
                                     .problem = "--bill-exclude needs --bill"},
                      CommandLineRow{.name = "BillAfterTheEndOfOptions",
                                     .args = {"--bill-by=msgs", "--", "--bill=5"},
                                     .request = bad_option,
                                     .problem = "--bill-by needs --bill"},
                      CommandLineRow{.name = "LongerNameThanBill",
                                     .args = {"--bills=5"},
                                     .request = bad_option,
                                     .problem = "unrecognized option '--bills=5'"}),
    row_name);

// The report's own title: any UTF-8 text but control characters (C0, DEL and
// C1), bytes as given.
INSTANTIATE_TEST_SUITE_P(
    Titles, CommandLineTable,
    ::testing::Values(
        CommandLineRow{.name = "Joined",
                       .args = {"--title=2:5020/1042, week 50 of 2026"},
                       .title = "2:5020/1042, week 50 of 2026"},
        CommandLineRow{.name = "ValueApartAfterANameAndSwitch",
                       .args = {"hub.cfg", "/f", "--title", "week 50"},
                       .config = "hub.cfg",
                       .mark_passthru = true,
                       .title = "week 50"},
        CommandLineRow{.name = "MarkupQuotesAndUtf8AsGiven",
                       .args = {"--title=<b>\"%s\" \xC3\x84 \xE2\x82\xAC \xF0\x9F\x98\x80"},
                       .title = "<b>\"%s\" \xC3\x84 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        CommandLineRow{.name = "NotUtf8",
                       .args = {"--title=<b>\"%s\" \xC3\x84\xFF"},
                       .request = bad_option,
                       .problem = "invalid title: it is not UTF-8 (byte 255)"},
        CommandLineRow{.name = "WithARawSoftCarriageReturn",
                       .args = {"--title=week\x8d"
                                "50"},
                       .request = bad_option,
                       .problem = "invalid title: it is not UTF-8 (byte 141)"},
        CommandLineRow{.name = "CutUtf8",
                       .args = {"--title=week \xE2\x82"},
                       .request = bad_option,
                       .problem = "invalid title: it is not UTF-8 (byte 226)"},
        CommandLineRow{.name = "WithANextLine",
                       .args = {"--title=week\xC2\x85"
                                "50"},
                       .request = bad_option,
                       .problem = "invalid title: it holds a control character (U+0085)"},
        CommandLineRow{.name = "WithASoftCarriageReturnInUtf8",
                       .args = {"--title=week\xC2\x8D"
                                "50"},
                       .request = bad_option,
                       .problem = "invalid title: it holds a control character (U+008D)"},
        CommandLineRow{
            .name = "TheLastOfSeveral", .args = {"--title=a", "--title=b"}, .title = "b"},
        CommandLineRow{
            .name = "LooksLikeAnOption", .args = {"--title", "--quiet"}, .title = "--quiet"},
        CommandLineRow{.name = "Empty",
                       .args = {"--title="},
                       .request = bad_option,
                       .problem = "invalid title: it is empty"},
        CommandLineRow{.name = "WithATab",
                       .args = {"--title=week\t50"},
                       .request = bad_option,
                       .problem = "invalid title: it holds a control character (byte 9)"},
        CommandLineRow{.name = "WithALineFeed",
                       .args = {"--title=week 50\n"},
                       .request = bad_option,
                       .problem = "invalid title: it holds a control character (byte 10)"},
        CommandLineRow{.name = "WithAnEscape",
                       .args = {"--title=\x1b[31mred"},
                       .request = bad_option,
                       .problem = "invalid title: it holds a control character (byte 27)"},
        CommandLineRow{.name = "WithADelete",
                       .args = {"--title=a\x7f"},
                       .request = bad_option,
                       .problem = "invalid title: it holds a control character (byte 127)"},
        CommandLineRow{.name = "WithoutValue",
                       .args = {"--title"},
                       .request = bad_option,
                       .problem = "option '--title' requires an argument"}),
    row_name);

// Lists the names exactly as they must be typed. "CP866" is refused for its case and "utf8" for
// the missing dash. A good charset earlier on the line does not save a bad one after it:
// "--charset=cp866 --charset=utf8" is an error, although of two good ones the last counts.
const std::string charset_choice = " (use latin1, cp437, cp850, cp866, koi8-r or utf-8)";

// The charset of area names in the machine formats: Latin-1 unless named.
INSTANTIATE_TEST_SUITE_P(
    Charsets, CommandLineTable,
    ::testing::Values(
        CommandLineRow{.name = "Latin1", .args = {"--charset=latin1"}},
        CommandLineRow{.name = "Cp437", .args = {"--charset=cp437"}, .charset = Charset::cp437},
        CommandLineRow{.name = "Cp850", .args = {"--charset=cp850"}, .charset = Charset::cp850},
        CommandLineRow{.name = "Cp866WithFormatAndName",
                       .args = {"--format=csv", "--charset=cp866", "hub.cfg"},
                       .config = "hub.cfg",
                       .format = csv,
                       .charset = Charset::cp866},
        CommandLineRow{.name = "Koi8r", .args = {"--charset=koi8-r"}, .charset = Charset::koi8_r},
        CommandLineRow{.name = "Utf8", .args = {"--charset=utf-8"}, .charset = Charset::utf8},
        CommandLineRow{.name = "TheLastOfSeveralCounts",
                       .args = {"--charset=cp437", "--charset=utf-8"},
                       .charset = Charset::utf8},
        CommandLineRow{.name = "AfterAName",
                       .args = {"hub.cfg", "--charset=cp866"},
                       .config = "hub.cfg",
                       .charset = Charset::cp866},
        CommandLineRow{.name = "Unknown",
                       .args = {"--charset=cp1251"},
                       .request = bad_option,
                       .problem = "invalid charset 'cp1251'" + charset_choice},
        CommandLineRow{.name = "InUpperCase",
                       .args = {"--charset=CP866"},
                       .request = bad_option,
                       .problem = "invalid charset 'CP866'" + charset_choice},
        CommandLineRow{.name = "ValueApart",
                       .args = {"--charset", "cp437", "hub.cfg"},
                       .config = "hub.cfg",
                       .charset = Charset::cp437},
        CommandLineRow{.name = "WithoutValue",
                       .args = {"--charset"},
                       .request = bad_option,
                       .problem = "option '--charset' requires an argument"},
        CommandLineRow{.name = "UnknownAfterAGoodOne",
                       .args = {"--charset=cp866", "--charset=utf8"},
                       .request = bad_option,
                       .problem = "invalid charset 'utf8'" + charset_choice},
        CommandLineRow{.name = "LongerNameThanCharset",
                       .args = {"--charsets=cp866"},
                       .request = bad_option,
                       .problem = "unrecognized option '--charsets=cp866'"}),
    row_name);

// A command line with --bill that must be accepted, and the bill it gives. The rows fill the
// members by position and not by name, so a member added or moved here changes what the values in
// the rows mean. Refused bills belong to BadBillOptions.
struct BillRow {
    // Holds pointers like the arguments of CommandLineRow; these rows use string literals only,
    // which last for the whole run.
    std::vector<const char*> args;
    // The amount as a whole number of its smallest unit, so no rounding takes part. "120" is 12000
    // hundredths and "85.125" is 85125 thousandths. Leading zeros change nothing: "007.50" is 750.
    std::uint64_t units;
    // How many decimals one unit stands for, from 2 to 6 in these rows. It is the number of
    // decimals written, but at least two: "2.5" becomes 250 units with 2 decimals, while
    // "0.000001" is 1 unit with 6. The units cannot be read as an amount without it.
    unsigned decimals;
    // Bytes unless --bill-by=msgs is given. With several --bill-by options the last counts, even
    // if it only names the default again.
    BillWeight by;
    // Written the way format_address gives them and in the order first named. A row therefore
    // lists "2:250/105" without a point even when the command line also says "2:250/105.0".
    std::vector<std::string> excluded;
};

// The bill rows carry no name and their tests are only numbered, so the arguments printed here are
// what tells a reader which row failed.
void PrintTo(const BillRow& row, std::ostream* os) {
    for (const char* arg : row.args) *os << " \"" << arg << '"';
}

// A fixture apart from CommandLineTable because its parameter type differs. It holds nothing; the
// row brings both the arguments and the expected bill.
class BillOptionsOf : public ::testing::TestWithParam<BillRow> {};

// Parses one accepted command line and compares the parts of its bill separately, so that a wrong
// scale shows up as wrong decimals and not just as a wrong amount.
TEST_P(BillOptionsOf, GiveTheAmountInUnitsItsDecimalsWeightAndExclusions) {
    const BillRow& row = GetParam();
    const CommandLine line = parse_command_line(row.args);
    // Fatal, because the bill is worth comparing only if the command line was accepted. The
    // problem is added to the message so that a refused amount shows the reason at once.
    ASSERT_EQ(line.request, Request::report) << line.problem;
    // A flag of its own says that a bill was asked for. The units cannot tell, since "--bill=0" is
    // a bill of 0 units.
    EXPECT_TRUE(line.bill.asked);
    EXPECT_EQ(line.bill.request.units, row.units);
    // Checked along with the units because 250 units could be 2.50 or 0.250; only the two together
    // fix the amount.
    EXPECT_EQ(line.bill.request.decimals, row.decimals);
    EXPECT_EQ(line.bill.request.by, row.by);
    // The addresses are compared as text, so a failure prints them in a readable form and the rows
    // can hold plain strings.
    std::vector<std::string> excluded;
    for (const NodeAddress& address : line.bill.request.excluded) {
        excluded.push_back(format_address(address));
    }
    // Compares order and number as well as content. An address listed twice would fail here, and
    // so would one that was moved.
    EXPECT_EQ(excluded, row.excluded);
}

// The large amounts sit right at the limit of 64 bits, 2^64 - 1 = 18446744073709551615. In
// hundredths, 184467440737095516 gives ...51600 and fits, ".15" behind it gives exactly the limit,
// and with six decimals 18446744073709.551615 reaches it too. BadBillOptions takes the next steps:
// ".2" behind the same whole number means ".20" and ends in ...51620, and with five decimals
// 184467440737095.51616 is 2^64 itself. Amounts and weights may be repeated, and the last of each
// counts; exclusions add up instead.
INSTANTIATE_TEST_SUITE_P(
    Bills, BillOptionsOf,
    ::testing::Values(
        // Money has cents: fewer than two decimals are billed in hundredths.
        BillRow{{"--bill=120"}, 12000, 2, BillWeight::bytes, {}},
        BillRow{{"--bill=120.00"}, 12000, 2, BillWeight::bytes, {}},
        BillRow{{"--bill=85.125", "--bill-by=msgs"}, 85125, 3, BillWeight::msgs, {}},
        BillRow{{"--bill=0.000001"}, 1, 6, BillWeight::bytes, {}},
        BillRow{{"--bill=0"}, 0, 2, BillWeight::bytes, {}},
        BillRow{{"--bill=007.50"}, 750, 2, BillWeight::bytes, {}},
        BillRow{{"--bill=184467440737095516"}, 18446744073709551600U, 2, BillWeight::bytes, {}},
        BillRow{{"--bill=184467440737095516.15"}, UINT64_MAX, 2, BillWeight::bytes, {}},
        BillRow{{"--bill=18446744073709.551615"}, UINT64_MAX, 6, BillWeight::bytes, {}},
        // The details may come before the amount; the last amount and weight count.
        BillRow{{"--bill-by=msgs", "--bill=1", "--bill=2.5", "--bill-by=bytes"},
                250,
                2,
                BillWeight::bytes,
                {}},
        BillRow{{"--bill-exclude=2:250/200", "--bill=1", "--bill-exclude=2:250/100.1",
                 "--bill-exclude=0:0/0"},
                100,
                2,
                BillWeight::bytes,
                {"2:250/200", "2:250/100.1", "0:0/0"}},
        // Each value from the next argument, after the configuration's name.
        BillRow{{"hub.cfg", "--bill", "120", "--bill-by", "msgs", "--bill-exclude", "2:250/200"},
                12000,
                2,
                BillWeight::msgs,
                {"2:250/200"}},
        // Every part may be as large as 16 bits hold.
        BillRow{{"--bill=1", "--bill-exclude=65535:65535/65535.65535"},
                100,
                2,
                BillWeight::bytes,
                {"65535:65535/65535.65535"}},
        // An address given again is excluded, and listed, once; a point is
        // another address than its node.
        BillRow{{"--bill=1", "--bill-exclude=2:250/105", "--bill-exclude=2:250/105.1",
                 "--bill-exclude=2:250/105", "--bill-exclude=2:250/105.0"},
                100,
                2,
                BillWeight::bytes,
                {"2:250/105", "2:250/105.1"}}));

// Joined to "invalid area '...'". The posting rows try a space, DEL, a byte above ASCII, the empty
// text and a name one character too long. The accepted name in the Posts table starts with "!" and
// "~", the first and last printable ASCII characters apart from the space, so both ends of the
// range are covered.
const std::string area_form = " (1 to 60 printable ASCII characters, no space)";
// The ending for a --from value that cannot be read as an address at all, such as '250/100'
// without its zone. An address that reads well but cannot be used in a packet gets the other
// ending, packet_from_form.
const std::string from_form = " (the hub's full address: zone:net/node or zone:net/node.point)";

// Posting in a packet: what needs what, and every value checked before a run.
// Cyrillic Zhe, two bytes in UTF-8 and one in the Cyrillic charsets.
std::string zhe(std::size_t count) {
    std::string letters;
    // Adds two bytes per letter, so the size of the result is twice the count while its width in
    // columns equals the count. The rows use this to tell limits in bytes from limits in columns
    // or characters. A count of 0 gives an empty string.
    for (std::size_t i = 0; i < count; ++i) letters += "\xD0\x96";
    return letters;
}
// For addresses that are well formed but outside what a packet takes: '0:250/100' has zone 0 and
// '2:65535/1' has the net just past the limit. The highest values still accepted stand in
// 65535:65534/65535.65535, where zone, node and point may use all 16 bits and only the net may
// not.
const std::string packet_from_form = " (a packet needs a zone from 1 and a net below 65535)";
// 56 letters are the widest origin that fits with --from=2:250/100: the rest of the line takes 23
// columns, and 23 + 56 = 79. In UTF-8 the text is 112 bytes, so a limit that counted bytes would
// refuse it. The string lives at namespace scope because a row keeps only its c_str() pointer,
// which has to stay valid until the test has run.
const std::string cyrillic_origin = "--origin=" + zhe(56);
// One letter more gives 23 + 57 = 80 columns, the first width that is refused. Its row names no
// charset, and Latin-1, the default, has no Cyrillic letters; the expected message is still the
// one about the width, so that check answers first.
const std::string wider_cyrillic_origin = "--origin=" + zhe(57);
// 35 letters pass the limit of 35 characters, but the limit on the encoded name depends on the
// charset. In koi8-r they take 35 bytes and are accepted; in utf-8 the same argument takes 70
// bytes and is refused with that number. Two rows share the string and differ only in --charset.
const std::string cyrillic_name = "--from-name=" + zhe(35);

// Covers what the packet options need from one another and the limits of their values. With
// several things amiss, a row fixes which one is told: "--post" with "--from" but no packet
// complains about --post. The title is held against the charset when posting, so "ü" fails with
// koi8-r, while the Titles table accepts a euro sign under the default Latin-1 without a packet.
// The rows without .request must be accepted; they check only that, the charset and the other
// members of CommandLineRow, and the packet's own values are left to PostOptionsOf.
INSTANTIATE_TEST_SUITE_P(
    Posting, CommandLineTable,
    ::testing::Values(
        CommandLineRow{.name = "PostWithoutPacket",
                       .args = {"--post=HUB.STATS", "--from=2:250/100"},
                       .request = bad_option,
                       .problem = "--post needs --packet"},
        CommandLineRow{.name = "FromWithoutPacket",
                       .args = {"--from=2:250/100"},
                       .request = bad_option,
                       .problem = "--from needs --packet"},
        CommandLineRow{.name = "BillNetmailWithoutPacket",
                       .args = {"--bill=1", "--bill-netmail"},
                       .request = bad_option,
                       .problem = "--bill-netmail needs --packet"},
        CommandLineRow{.name = "BillNetmailWithoutBill",
                       .args = {"--packet=in", "--from=2:250/100", "--bill-netmail"},
                       .request = bad_option,
                       .problem = "--bill-netmail needs --bill"},
        CommandLineRow{.name = "PacketWithoutFrom",
                       .args = {"--packet=in", "--post=HUB.STATS"},
                       .request = bad_option,
                       .problem = "--packet needs --from=ADDRESS, the hub's full address"},
        CommandLineRow{.name = "PacketWithNothingToPost",
                       .args = {"--packet=in", "--from=2:250/100"},
                       .request = bad_option,
                       .problem = "--packet needs --post=AREA or --bill-netmail: nothing to put "
                                  "in it"},
        CommandLineRow{.name = "PacketWithHtml",
                       .args = {"--format=html", "--packet=in", "--post=A", "--from=1:2/3"},
                       .request = bad_option,
                       .problem = "--packet carries the text report: it cannot go with "
                                  "--format=html"},
        CommandLineRow{.name = "PacketEmpty",
                       .args = {"--packet=", "--post=A", "--from=1:2/3"},
                       .request = bad_option,
                       .problem = "the --packet folder is empty"},
        CommandLineRow{.name = "AreaWithSpace",
                       .args = {"--packet=in", "--post=HUB STATS", "--from=1:2/3"},
                       .request = bad_option,
                       .problem = "invalid area 'HUB STATS'" + area_form},
        CommandLineRow{.name = "AreaWithDelete",
                       .args = {"--packet=in", "--post=HUB\x7F", "--from=1:2/3"},
                       .request = bad_option,
                       .problem = "invalid area 'HUB\x7F'" + area_form},
        CommandLineRow{.name = "AreaWithHighByte",
                       .args = {"--packet=in", "--post=HUB\xE9", "--from=1:2/3"},
                       .request = bad_option,
                       .problem = "invalid area 'HUB\xE9'" + area_form},
        CommandLineRow{.name = "AreaEmpty",
                       .args = {"--packet=in", "--post=", "--from=1:2/3"},
                       .request = bad_option,
                       .problem = "invalid area ''" + area_form},
        CommandLineRow{
            .name = "AreaOf61",
            .args = {"--packet=in",
                     "--post=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                     "--from=1:2/3"},
            .request = bad_option,
            .problem = "invalid area "
                       "'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA'" +
                       area_form},
        CommandLineRow{.name = "FromWithoutZone",
                       .args = {"--packet=in", "--post=A", "--from=250/100"},
                       .request = bad_option,
                       .problem = "invalid --from address '250/100'" + from_form},
        CommandLineRow{.name = "FromInZone0",
                       .args = {"--packet=in", "--post=A", "--from=0:250/100"},
                       .request = bad_option,
                       .problem = "invalid --from address '0:250/100'" + packet_from_form},
        CommandLineRow{.name = "FromInNet65535",
                       .args = {"--packet=in", "--post=A", "--from=2:65535/1"},
                       .request = bad_option,
                       .problem = "invalid --from address '2:65535/1'" + packet_from_form},
        CommandLineRow{.name = "FromAtAPointOfTheTopmostNode",
                       .args = {"--packet=in", "--post=A", "--from=65535:65534/65535.65535"}},
        CommandLineRow{
            .name = "NodelistWithoutBillNetmail",
            .args = {"--packet=in", "--post=A", "--from=2:250/100", "--nodelist=NODELIST.123"},
            .request = bad_option,
            .problem = "--nodelist needs --bill-netmail"},
        CommandLineRow{.name = "NodelistEmpty",
                       .args = {"--packet=in", "--from=2:250/100", "--bill=1", "--bill-netmail",
                                "--nodelist="},
                       .request = bad_option,
                       .problem = "the --nodelist file name is empty"},
        CommandLineRow{
            .name = "OriginOf80Columns",
            .args = {"--packet=in", "--post=A", "--from=2:250/100",
                     "--origin=OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO"},
            .request = bad_option,
            .problem = "the origin line would be 80 columns wide (at most 79)"},
        CommandLineRow{.name = "OriginWithControl",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--origin=a\rb"},
                       .request = bad_option,
                       .problem = "invalid origin text: it holds a control character (byte 13)"},
        CommandLineRow{.name = "OriginWithC1",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100",
                                "--origin=a\xC2\x9B"
                                "b"},
                       .request = bad_option,
                       .problem = "invalid origin text: it holds a control character (U+009B)"},
        // 56 Cyrillic letters, 112 bytes of UTF-8: 79 columns with the address.
        CommandLineRow{.name = "OriginOf79ColumnsInCyrillic",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--charset=cp866",
                                cyrillic_origin.c_str()},
                       .charset = Charset::cp866},
        CommandLineRow{
            .name = "OriginOf80ColumnsInCyrillic",
            .args = {"--packet=in", "--post=A", "--from=2:250/100", wider_cyrillic_origin.c_str()},
            .request = bad_option,
            .problem = "the origin line would be 80 columns wide (at most 79)"},
        CommandLineRow{.name = "OriginTheCharsetLacks",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--charset=cp866",
                                "--origin=Hub \xE2\x82\xAC"},
                       .request = bad_option,
                       .problem = "the origin text holds U+20AC '\xE2\x82\xAC', which "
                                  "--charset=cp866 cannot write"},
        CommandLineRow{.name = "TitleTheCharsetLacksWhenPosting",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--charset=koi8-r",
                                "--title=H\xC3\xBC"
                                "b"},
                       .request = bad_option,
                       .problem = "the title holds U+00FC '\xC3\xBC', which --charset=koi8-r "
                                  "cannot write"},
        CommandLineRow{.name = "FromNameOf35InCyrillic",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--charset=koi8-r",
                                cyrillic_name.c_str()},
                       .charset = Charset::koi8_r},
        CommandLineRow{.name = "FromNameOf35InCyrillicIs70BytesOfUtf8",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--charset=utf-8",
                                cyrillic_name.c_str()},
                       .request = bad_option,
                       .problem = "the sender name takes 70 bytes in --charset=utf-8 (at most 35)"},
        CommandLineRow{
            .name = "FromNameWithInvalidUtf8",
            .args = {"--packet=in", "--post=A", "--from=2:250/100", "--from-name=Hub\xFF"},
            .request = bad_option,
            .problem = "invalid sender name 'Hub\xFF' (1 to 35 characters, no control "
                       "codes)"},
        CommandLineRow{
            .name = "FromNameOf36",
            .args = {"--packet=in", "--post=A", "--from=2:250/100",
                     "--from-name=NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"},
            .request = bad_option,
            .problem = "invalid sender name 'NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN' (1 to "
                       "35 characters, no control codes)"},
        // TAB, CR and DEL are control codes in a sender name and an origin.
        CommandLineRow{.name = "FromNameWithTab",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--from-name=a\tb"},
                       .request = bad_option,
                       .problem = "invalid sender name 'a\tb' (1 to 35 characters, no control "
                                  "codes)"},
        CommandLineRow{.name = "FromNameWithCarriageReturn",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--from-name=a\rb"},
                       .request = bad_option,
                       .problem = "invalid sender name 'a\rb' (1 to 35 characters, no control "
                                  "codes)"},
        CommandLineRow{.name = "FromNameWithDelete",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100",
                                "--from-name=a\x7F"
                                "b"},
                       .request = bad_option,
                       .problem = "invalid sender name 'a\x7F"
                                  "b' (1 to 35 characters, no control codes)"},
        CommandLineRow{.name = "OriginWithDelete",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100",
                                "--origin=a\x7F"
                                "b"},
                       .request = bad_option,
                       .problem = "invalid origin text: it holds a control character (byte 127)"},
        CommandLineRow{.name = "PartSizeBelowAnAreasHeadings",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--part-size=381"},
                       .request = bad_option,
                       .problem = "invalid part size '381' (use a whole number of bytes from "
                                  "382, an area's headings and a row)"},
        CommandLineRow{.name = "PartSizeZero",
                       .args = {"--packet=in", "--post=A", "--from=2:250/100", "--part-size=0"},
                       .request = bad_option,
                       .problem = "invalid part size '0' (use a whole number of bytes from 382, an "
                                  "area's headings and a row)"},
        CommandLineRow{.name = "BillNetmailWithValue",
                       .args = {"--bill-netmail=yes"},
                       .request = bad_option,
                       .problem = "unrecognized option '--bill-netmail=yes'"}),
    row_name);

// A command line with --packet that must be accepted, and the posting it gives. As in BillRow the
// values are given by position, and three neighbouring strings, from, from_name and origin, could
// be swapped without a complaint from the compiler.
struct PostRow {
    // Each list has to satisfy the rules that the Posting rows test: a packet, a sender address,
    // and either an area or --bill-netmail together with a bill.
    std::vector<const char*> args;
    // The value of --packet as typed, whether relative like "in" or absolute like "/fido/in".
    std::string folder;
    // None when --post was not given, which is allowed as long as the bills go out as netmail. It
    // cannot be an empty string on an accepted line, because an empty area is refused.
    std::optional<std::string> area;
    // The sender's address in the form format_address writes. A point is kept, as in 2:250/100.7,
    // and an address without one is expected without ".0".
    std::string from;
    // At most 35 bytes in the chosen charset. A row that gives no --from-name expects the default,
    // and the row at the limit expects all 35 bytes back, with nothing cut off.
    std::string from_name;
    // Only the text of the origin, without the address that also takes up columns in the finished
    // line. Without --origin the same default as for the sender's name is expected.
    std::string origin;
    // In bytes. The default is 60000, and 382 is the smallest value accepted; 381 is refused as
    // too small for an area's headings and a row.
    std::size_t part_size;
    // A flag without a value. It needs both --packet and --bill, so the row that expects true also
    // carries "--bill=1".
    bool bill_netmail;
};

// Stands in for a name as in BillRow: these tests are only numbered, and the quoted arguments show
// which command line failed.
void PrintTo(const PostRow& row, std::ostream* os) {
    for (const char* arg : row.args) *os << " \"" << arg << '"';
}

// Stateless like the other two fixtures, and separate because it is instantiated over PostRow. A
// posting row checks values that CommandLineTable does not look at.
class PostOptionsOf : public ::testing::TestWithParam<PostRow> {};

// Parses one accepted posting and compares what it would put in the packet. Nothing is written:
// the test looks only at the parsed line, so the folders named in the rows need not exist.
TEST_P(PostOptionsOf, GiveTheFolderAreaSenderAndParts) {
    const PostRow& row = GetParam();
    const CommandLine line = parse_command_line(row.args);
    // Fatal and with the problem text, since on a refused line the posting values say nothing, and
    // the reason for the refusal is what helps.
    ASSERT_EQ(line.request, Request::report) << line.problem;
    EXPECT_EQ(line.post.folder, row.folder);
    // Both sides are optional, so none matches only none. An area that came back as an empty
    // string would not pass for a missing one.
    EXPECT_EQ(line.post.area, row.area);
    // Fatal, because the next line dereferences the optional address, which must not be done while
    // it is empty.
    ASSERT_TRUE(line.post.from);
    // Compared as text so that a difference prints as an address. It also shows that the point
    // survives the parsing.
    EXPECT_EQ(format_address(*line.post.from), row.from);
    EXPECT_EQ(line.post.from_name, row.from_name);
    EXPECT_EQ(line.post.origin, row.origin);
    EXPECT_EQ(line.post.part_size, row.part_size);
    // Checked in the rows that expect false as well, so an area given with --post must not switch
    // on the netmail by itself.
    EXPECT_EQ(line.post.bill_netmail, row.bill_netmail);
}

// The first row gives only what a packet needs and so pins the defaults for name, origin and part
// size. The second sets the optional values, with each value in the argument after its option and
// "hub.cfg" in front, and leaves out --post, so its area is none. The last two sit at the upper
// limits: a name of 35 bytes, and an origin that fills the 79 columns next to an area of full
// length. The row just past each of these limits is in the Posting table, where it is refused.
INSTANTIATE_TEST_SUITE_P(
    Posts, PostOptionsOf,
    ::testing::Values(PostRow{{"--packet=in", "--post=HUB.STATS", "--from=2:250/100"},
                              "in",
                              "HUB.STATS",
                              "2:250/100",
                              "Tarnwick",
                              "Tarnwick",
                              60000,
                              false},
                      // Each value from the next argument, after the configuration's name.
                      PostRow{{"hub.cfg", "--packet", "/fido/in", "--from", "2:250/100.7",
                               "--bill=1", "--bill-netmail", "--from-name", "Hub Robot", "--origin",
                               "The Hub", "--part-size", "382"},
                              "/fido/in",
                              std::nullopt,
                              "2:250/100.7",
                              "Hub Robot",
                              "The Hub",
                              382,
                              true},
                      // A sender name of 35 bytes, the most its field holds, taken whole.
                      PostRow{{"--packet=in", "--post=A", "--from=2:250/100",
                               "--from-name=NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"},
                              "in",
                              "A",
                              "2:250/100",
                              "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
                              "Tarnwick",
                              60000,
                              false},
                      // An origin of exactly 79 columns, and an area of 60 printable characters.
                      PostRow{
                          {"--packet=in", "--from=2:250/100",
                           "--post=!~AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                           "--origin=OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO"},
                          "in",
                          "!~AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                          "2:250/100",
                          "Tarnwick",
                          "OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO",
                          60000,
                          false}));

}  // namespace
}  // namespace tarnwick
