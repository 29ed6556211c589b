// Options before the positional arguments: --format, --quiet, --help,
// --version and "--"; what follows them is read as it always was.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/command_line.hpp"

namespace tarnwick {
namespace {

struct OptionsRow {
    std::vector<const char*> args;  // after the program name
    Request request;
    ReportFormat format;
    bool quiet;
    std::optional<std::string> config;  // nullopt: the default configuration file
    bool mark_passthru;
    std::string problem;  // for Request::bad_option
};

void PrintTo(const OptionsRow& row, std::ostream* os) {
    *os << '[';
    for (const char* arg : row.args) *os << " \"" << arg << '"';
    *os << " ]";
}

class Options : public ::testing::TestWithParam<OptionsRow> {};

TEST_P(Options, GiveTheRequestFormatAndPositionals) {
    const OptionsRow& row = GetParam();
    const CommandLine line = parse_command_line(row.args);
    EXPECT_EQ(line.request, row.request);
    EXPECT_EQ(line.problem, row.problem);
    if (row.request != Request::report) return;
    EXPECT_EQ(line.format, row.format);
    EXPECT_EQ(line.quiet, row.quiet);
    EXPECT_EQ(line.config_name ? std::optional<std::string>(line.config_name) : std::nullopt,
              row.config);
    EXPECT_EQ(line.mark_passthru, row.mark_passthru);
}

constexpr auto report = Request::report;
constexpr auto text = ReportFormat::text;
constexpr auto json = ReportFormat::json;
constexpr auto csv = ReportFormat::csv;
const std::optional<std::string> none;

INSTANTIATE_TEST_SUITE_P(
    Formats, Options,
    ::testing::Values(
        OptionsRow{{"--format=text"}, report, text, false, none, false, ""},
        OptionsRow{{"--format=json"}, report, json, false, none, false, ""},
        OptionsRow{{"--format=csv", "hub.cfg"}, report, csv, false, "hub.cfg", false, ""},
        OptionsRow{{"--format=json", "/f"}, report, json, false, none, true, ""},
        OptionsRow{{"--format=json", "hub.cfg", "/F"}, report, json, false, "hub.cfg", true, ""},
        // The last of several formats counts.
        OptionsRow{{"--format=csv", "--format=json"}, report, json, false, none, false, ""}));

INSTANTIATE_TEST_SUITE_P(
    Quiet, Options,
    ::testing::Values(
        OptionsRow{{"--quiet"}, report, text, true, none, false, ""},
        OptionsRow{
            {"--quiet", "--format=json", "hub.cfg"}, report, json, true, "hub.cfg", false, ""},
        OptionsRow{{"--format=csv", "--quiet", "/f"}, report, csv, true, none, true, ""},
        OptionsRow{{"--quiet", "--format=text", "hub.cfg", "/f"},
                   report,
                   text,
                   true,
                   "hub.cfg",
                   true,
                   ""}));

INSTANTIATE_TEST_SUITE_P(
    EndOfOptions, Options,
    ::testing::Values(
        // "--" lets a configuration file's name begin with "--".
        OptionsRow{{"--", "--odd.cfg"}, report, text, false, "--odd.cfg", false, ""},
        OptionsRow{{"--quiet", "--", "--help", "/f"}, report, text, true, "--help", true, ""},
        OptionsRow{{"--"}, report, text, false, none, false, ""},
        OptionsRow{{"--", "--"}, report, text, false, "--", false, ""},
        // Options are only the leading arguments: later ones are positionals as before.
        OptionsRow{{"hub.cfg", "--format=json"}, report, text, false, "hub.cfg", false, ""},
        OptionsRow{{"hub.cfg", "--quiet"}, report, text, false, "hub.cfg", false, ""},
        OptionsRow{{"/f", "--bogus"}, report, text, false, none, true, ""},
        // A single dash is no option.
        OptionsRow{{"-", "/f"}, report, text, false, "-", true, ""},
        OptionsRow{{"-q"}, report, text, false, "-q", false, ""}));

INSTANTIATE_TEST_SUITE_P(
    HelpAndVersion, Options,
    ::testing::Values(
        OptionsRow{{"--help"}, Request::help, text, false, none, false, ""},
        OptionsRow{{"-h"}, Request::help, text, false, none, false, ""},
        OptionsRow{{"--version", "hub.cfg"}, Request::version, text, false, none, false, ""},
        // Anywhere among the options.
        OptionsRow{
            {"--format=json", "--quiet", "--help"}, Request::help, text, false, none, false, ""},
        OptionsRow{{"--quiet", "--version"}, Request::version, text, false, none, false, ""},
        // The first of them answers.
        OptionsRow{{"--version", "--help"}, Request::version, text, false, none, false, ""},
        // "-h" only as the very first argument.
        OptionsRow{{"--quiet", "-h"}, report, text, true, "-h", false, ""},
        OptionsRow{{"hub.cfg", "-h"}, report, text, false, "hub.cfg", false, ""}));

INSTANTIATE_TEST_SUITE_P(
    BadOptions, Options,
    ::testing::Values(OptionsRow{{"--foo"},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "unrecognized option '--foo'"},
                      OptionsRow{{"--format=xml"},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "invalid format 'xml' (use text, json or csv)"},
                      OptionsRow{{"--format"},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "invalid format '' (use text, json or csv)"},
                      OptionsRow{{"--format="},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "invalid format '' (use text, json or csv)"},
                      OptionsRow{{"--format=JSON"},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "invalid format 'JSON' (use text, json or csv)"},
                      OptionsRow{{"--formats=json"},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "unrecognized option '--formats=json'"},
                      OptionsRow{{"--Quiet"},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "unrecognized option '--Quiet'"},
                      OptionsRow{{"--help=1"},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "unrecognized option '--help=1'"},
                      // Options are taken in order: a bad one before --help is reported.
                      OptionsRow{{"--foo", "--help"},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "unrecognized option '--foo'"},
                      OptionsRow{{"--quiet", "--format=pdf", "hub.cfg"},
                                 Request::bad_option,
                                 text,
                                 false,
                                 none,
                                 false,
                                 "invalid format 'pdf' (use text, json or csv)"}));

}  // namespace
}  // namespace tarnwick
