#include "driver/command_line.hpp"

#include <optional>
#include <string_view>

#include "driver/bill_options.hpp"
#include "tool/ascii_case.hpp"

namespace tarnwick {
namespace {

bool is_passthru_switch(const char* arg) { return equal_ignoring_ascii_case(arg, "/f"); }

std::optional<ReportFormat> format_named(std::string_view name) {
    if (name == "text") return ReportFormat::text;
    if (name == "json") return ReportFormat::json;
    if (name == "csv") return ReportFormat::csv;
    return std::nullopt;
}

CommandLine bad_option(std::string problem) {
    CommandLine line;
    line.request = Request::bad_option;
    line.problem = std::move(problem);
    return line;
}

// The value of `option` when it is `name` or `name=VALUE` (empty for the
// bare name); none when it is another option.
std::optional<std::string_view> option_value(std::string_view option, std::string_view name) {
    if (!option.starts_with(name)) return std::nullopt;
    if (option.size() == name.size()) return std::string_view();
    if (option[name.size()] != '=') return std::nullopt;
    return option.substr(name.size() + 1);
}

// Applies one bill option; true when `option` is one.
bool apply_bill_option(std::string_view option, CommandLine& line) {
    std::string problem;
    if (const auto amount = option_value(option, "--bill")) {
        problem = parse_bill_amount(*amount, line.bill);
    } else if (const auto by = option_value(option, "--bill-by")) {
        problem = parse_bill_weight(*by, line.bill);
    } else if (const auto address = option_value(option, "--bill-exclude")) {
        problem = parse_bill_exclusion(*address, line.bill);
    } else {
        return false;
    }
    if (!problem.empty()) line = bad_option(std::move(problem));
    return true;
}

// Applies one option to `line`; false when the option ends the parsing
// (help, version, or a bad option), with `line` saying which.
bool apply_option(std::string_view option, CommandLine& line) {
    if (option == "--help") {
        line.request = Request::help;
    } else if (option == "--version") {
        line.request = Request::version;
    } else if (option == "--quiet") {
        line.quiet = true;
    } else if (const auto value = option_value(option, "--format")) {
        const auto format = format_named(*value);
        if (!format) {
            line =
                bad_option("invalid format '" + std::string(*value) + "' (use text, json or csv)");
        } else {
            line.format = *format;
        }
    } else if (const auto name = option_value(option, "--charset")) {
        const auto charset = charset_named(*name);
        if (!charset) {
            line = bad_option("invalid charset '" + std::string(*name) + "' (use " + charset_names +
                              ")");
        } else {
            line.charset = *charset;
        }
    } else if (!apply_bill_option(option, line)) {
        line = bad_option("unrecognized option '" + std::string(option) + "'");
    }
    return line.request == Request::report;
}

// The arguments after the options, read as they always have been.
void apply_positionals(std::span<const char* const> args, CommandLine& line) {
    if (args.empty()) return;
    if (is_passthru_switch(args[0])) {
        line.mark_passthru = true;
        return;
    }
    line.config_name = args[0];
    if (args.size() > 1 && is_passthru_switch(args[1])) line.mark_passthru = true;
}

}  // namespace

CommandLine parse_command_line(std::span<const char* const> args) {
    CommandLine line;
    if (!args.empty() && std::string_view(args[0]) == "-h") {
        line.request = Request::help;
        return line;
    }
    std::size_t next = 0;
    for (; next < args.size(); ++next) {
        const std::string_view arg = args[next];
        if (!arg.starts_with("--")) break;
        if (arg == "--") {
            ++next;
            break;
        }
        if (!apply_option(arg, line)) return line;
    }
    if (const std::string problem = bill_options_problem(line.bill); !problem.empty()) {
        return bad_option(problem);
    }
    apply_positionals(args.subspan(next), line);
    return line;
}

}  // namespace tarnwick
