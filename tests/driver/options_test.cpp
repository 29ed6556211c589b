// Options before the positional arguments: --format, --quiet, --help,
// --version and "--"; what follows them is read as it always was.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/command_line.hpp"

namespace tarnwick {
namespace {

// One command line and what parsing it must give. Rows are filled by position, so a new or moved
// field means changing every row and bad_bill as well.
struct OptionsRow {
    std::vector<const char*> args;  // after the program name
    Request request;
    ReportFormat format;
    bool quiet;
    std::optional<std::string> config;  // nullopt: the default configuration file
    bool mark_passthru;
    std::string problem;  // for Request::bad_option
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OptionsRow. A failing row is then shown as its arguments, such as [ "--format=json" "hub.cfg" ],
// and not as raw bytes.
void PrintTo(const OptionsRow& row, std::ostream* os) {
    *os << '[';
    for (const char* arg : row.args) *os << " \"" << arg << '"';
    *os << " ]";
}

class Options : public ::testing::TestWithParam<OptionsRow> {};

// Runs once for each row of the suites instantiated on Options below. The request and the problem
// text are compared for every row, so a row that expects no problem must hold an empty string
// there.
TEST_P(Options, GiveTheRequestFormatAndPositionals) {
    const OptionsRow& row = GetParam();
    const CommandLine line = parse_command_line(row.args);
    EXPECT_EQ(line.request, row.request);
    EXPECT_EQ(line.problem, row.problem);
    // Help, version and bad options end the comparison here. The remaining fields of such rows are
    // only fillers: the row for --format=json --quiet --help lists text and false, and still
    // passes.
    if (row.request != Request::report) return;
    EXPECT_EQ(line.format, row.format);
    EXPECT_EQ(line.quiet, row.quiet);
    // A config_name that tests false counts as no name and matches nullopt. Otherwise the names
    // are compared as strings, so the text matters and not where it is stored.
    EXPECT_EQ(line.config_name ? std::optional<std::string>(line.config_name) : std::nullopt,
              row.config);
    EXPECT_EQ(line.mark_passthru, row.mark_passthru);
}

constexpr auto report = Request::report;
constexpr auto text = ReportFormat::text;
constexpr auto json = ReportFormat::json;
constexpr auto csv = ReportFormat::csv;
// Expected where no configuration file is named on the command line.
const std::optional<std::string> none;

// The pass-through mark is taken in either case, /f or /F, with or without a file name before it.
// Given alone, it must not be read as the file name, so the config stays none.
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

// --quiet and --format are independent and may come in either order. Without a --format the report
// stays text, as the first row shows.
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

// Only the first "--" is consumed. In the row with two of them the second becomes the file name,
// and after --quiet -- the word --help is a name too, so a report is requested and not the help.
// An option word behind a positional changes nothing: after hub.cfg, --quiet leaves quiet false,
// and after /f, --bogus is no bad option.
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

// Either request needs nothing else on the line, and a file name behind --version does not turn it
// back into a report. Once another option has come first, -h is an ordinary positional and ends up
// as the file name.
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

// An unrecognized option is quoted whole, with its value, while a bad format quotes only the
// value. --format without "=" gives the same message as an empty value. Names and values must
// match exactly, including case: --Quiet, JSON and --formats are refused, and so is --help with a
// value.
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

// Builds a row that expects bad_option with the given message. The fields between are fillers,
// since the test returns before it compares them.
OptionsRow bad_bill(std::vector<const char*> args, std::string problem) {
    return {std::move(args), Request::bad_option, text, false, none, false, std::move(problem)};
}

// The tail shared by the messages for malformed amounts and, below, for malformed addresses. It is
// kept once so that a change of wording is made in one place; an amount that is too large gets a
// message without it.
const std::string amount_form = " (a plain decimal with at most 6 decimals, such as 120 or 120.00)";
const std::string address_form = " (use zone:net/node or zone:net/node.point)";

// An amount needs digits on both sides of its point, so .5 and 5. both fail, as do signs, spaces,
// exponents and a seventh decimal. The rows on weights and addresses begin with --bill=1, so that
// the detail is what fails and not the absence of a bill. A net of 65536, which is 2^16, is
// refused like a misspelt address and not wrapped round.
INSTANTIATE_TEST_SUITE_P(
    BadBillOptions, Options,
    ::testing::Values(
        bad_bill({"--bill"}, "invalid bill amount ''" + amount_form),
        bad_bill({"--bill="}, "invalid bill amount ''" + amount_form),
        bad_bill({"--bill=12x"}, "invalid bill amount '12x'" + amount_form),
        bad_bill({"--bill=-5"}, "invalid bill amount '-5'" + amount_form),
        bad_bill({"--bill=+5"}, "invalid bill amount '+5'" + amount_form),
        bad_bill({"--bill= 5"}, "invalid bill amount ' 5'" + amount_form),
        bad_bill({"--bill=1e3"}, "invalid bill amount '1e3'" + amount_form),
        bad_bill({"--bill=120,00"}, "invalid bill amount '120,00'" + amount_form),
        bad_bill({"--bill=.5"}, "invalid bill amount '.5'" + amount_form),
        bad_bill({"--bill=5."}, "invalid bill amount '5.'" + amount_form),
        bad_bill({"--bill=1.2.3"}, "invalid bill amount '1.2.3'" + amount_form),
        bad_bill({"--bill=1.1234567"}, "invalid bill amount '1.1234567'" + amount_form),
        // 2^64 units do not fit; 2^64 - 1 does (below).
        bad_bill({"--bill=18446744073709551616"},
                 "bill amount '18446744073709551616' is too large"),
        bad_bill({"--bill=184467440737095.51616"},
                 "bill amount '184467440737095.51616' is too large"),
        bad_bill({"--bill=1", "--bill-by=Bytes"},
                 "invalid bill weight 'Bytes' (use bytes or msgs)"),
        bad_bill({"--bill=1", "--bill-by"}, "invalid bill weight '' (use bytes or msgs)"),
        bad_bill({"--bill=1", "--bill-exclude=250/200"},
                 "invalid node address '250/200'" + address_form),
        bad_bill({"--bill=1", "--bill-exclude=2:250"},
                 "invalid node address '2:250'" + address_form),
        bad_bill({"--bill=1", "--bill-exclude=2:250/200x"},
                 "invalid node address '2:250/200x'" + address_form),
        bad_bill({"--bill=1", "--bill-exclude=2:250/200."},
                 "invalid node address '2:250/200.'" + address_form),
        bad_bill({"--bill=1", "--bill-exclude=2:250/200.1.2"},
                 "invalid node address '2:250/200.1.2'" + address_form),
        bad_bill({"--bill=1", "--bill-exclude=2:65536/1"},
                 "invalid node address '2:65536/1'" + address_form),
        bad_bill({"--bill=1", "--bill-exclude= 2:250/1"},
                 "invalid node address ' 2:250/1'" + address_form),
        bad_bill({"--bill=1", "--bill-exclude="}, "invalid node address ''" + address_form),
        // The details of a bill need the bill, wherever it would stand.
        bad_bill({"--bill-by=msgs"}, "--bill-by needs --bill"),
        bad_bill({"--bill-exclude=2:250/200", "--bill-by=bytes"}, "--bill-exclude needs --bill"),
        bad_bill({"--bill-by=msgs", "--", "--bill=5"}, "--bill-by needs --bill"),
        bad_bill({"--bills=5"}, "unrecognized option '--bills=5'")));

// One accepted bill. The amount is held as a whole number with the point taken out, plus the count
// of decimals: 85.125 is 85125 units with 3 decimals. This keeps it exact, with no floating point
// in the expected values.
struct BillRow {
    std::vector<const char*> args;
    std::uint64_t units;
    unsigned decimals;
    BillWeight by;
    // In the order given on the command line, written as format_address writes them.
    std::vector<std::string> excluded;
};

// Lets GoogleTest name a failing row by its arguments; like the other PrintTo, it must share the
// namespace of its type.
void PrintTo(const BillRow& row, std::ostream* os) {
    for (const char* arg : row.args) *os << " \"" << arg << '"';
}

// A fixture of its own, because a parameterized fixture is tied to one parameter type.
class BillOptionsOf : public ::testing::TestWithParam<BillRow> {};

TEST_P(BillOptionsOf, GiveTheAmountInUnitsItsDecimalsWeightAndExclusions) {
    const BillRow& row = GetParam();
    const CommandLine line = parse_command_line(row.args);
    // Stops at a refused line and prints the parser's message, since the bill's fields would tell
    // nothing more.
    ASSERT_EQ(line.request, Request::report) << line.problem;
    // Whether a bill was asked for is kept apart from the amount: --bill=0 has 0 units and must
    // still count as asked.
    EXPECT_TRUE(line.bill.asked);
    EXPECT_EQ(line.bill.request.units, row.units);
    EXPECT_EQ(line.bill.request.decimals, row.decimals);
    EXPECT_EQ(line.bill.request.by, row.by);
    // The addresses are turned back into text, so a mismatch prints as readable addresses. The
    // comparison covers their order and number as well, and an address given without a point must
    // come back without one.
    std::vector<std::string> excluded;
    for (const NodeAddress& address : line.bill.request.excluded) {
        excluded.push_back(format_address(address));
    }
    EXPECT_EQ(excluded, row.excluded);
}

INSTANTIATE_TEST_SUITE_P(
    Bills, BillOptionsOf,
    ::testing::Values(
        BillRow{{"--bill=120"}, 120, 0, BillWeight::bytes, {}},
        BillRow{{"--bill=120.00"}, 12000, 2, BillWeight::bytes, {}},
        BillRow{{"--bill=85.125", "--bill-by=msgs"}, 85125, 3, BillWeight::msgs, {}},
        BillRow{{"--bill=0.000001"}, 1, 6, BillWeight::bytes, {}},
        BillRow{{"--bill=0"}, 0, 0, BillWeight::bytes, {}},
        BillRow{{"--bill=007.50"}, 750, 2, BillWeight::bytes, {}},
        BillRow{{"--bill=18446744073709551615"}, UINT64_MAX, 0, BillWeight::bytes, {}},
        BillRow{{"--bill=18446744073709.551615"}, UINT64_MAX, 6, BillWeight::bytes, {}},
        // The details may come before the amount; the last amount and weight count.
        BillRow{{"--bill-by=msgs", "--bill=1", "--bill=2.5", "--bill-by=bytes"},
                25,
                1,
                BillWeight::bytes,
                {}},
        BillRow{{"--bill-exclude=2:250/200", "--bill=1", "--bill-exclude=2:250/100.1",
                 "--bill-exclude=0:0/0"},
                1,
                0,
                BillWeight::bytes,
                {"2:250/200", "2:250/100.1", "0:0/0"}}));

}  // namespace
}  // namespace tarnwick
