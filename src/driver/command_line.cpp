#include "driver/command_line.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "driver/bill_options.hpp"
#include "tool/ascii_case.hpp"
#include "tool/name_table.hpp"
#include "tool/typed_text.hpp"

namespace tarnwick {
namespace {

bool is_passthru_switch(const char* arg) { return equal_ignoring_ascii_case(arg, "/f"); }

// Before a "--", these are options wherever they stand, as GNU getopt_long
// permutes them; every other argument is a positional.
bool is_option(std::string_view arg) { return arg.starts_with("--") || arg.starts_with("-C"); }

CommandLine bad_option(std::string problem) {
    CommandLine line;
    line.request = Request::bad_option;
    line.problem = std::move(problem);
    return line;
}

// Each takes an option's value into `line` and returns what was wrong with
// it, one line, or nothing.
using ValueTaker = std::string (*)(std::string_view value, CommandLine& line);

std::string take_format(std::string_view value, CommandLine& line) {
    const auto format = value_named(report_formats, value);
    if (!format) {
        return "invalid format '" + std::string(value) + "' (use " + names_listed(report_formats) +
               ")";
    }
    line.format = *format;
    return {};
}

std::string take_charset(std::string_view value, CommandLine& line) {
    const auto charset = charset_named(value);
    if (!charset) {
        return "invalid charset '" + std::string(value) + "' (use " + names_listed(charsets) + ")";
    }
    line.charset = *charset;
    line.charset_given = true;
    return {};
}

std::string take_directory(std::string_view value, CommandLine& line) {
    line.directories.emplace_back(value);
    return {};
}

// Any UTF-8 text but control characters, which would break a line of the
// text report or a CSV row, or pass for a line end in a posted message (C1's
// NEL, FidoNet's soft CR); each format escapes the rest as it needs.
std::string take_title(std::string_view value, CommandLine& line) {
    if (value.empty()) return "invalid title: it is empty";
    if (const std::string problem = typed_text_problem(value); !problem.empty()) {
        return "invalid title: " + problem;
    }
    line.title = value;
    return {};
}

struct OptionWithValue {
    std::string_view name;
    ValueTaker take;
};

constexpr std::array options_with_values = {
    OptionWithValue{"--format", take_format},
    OptionWithValue{"--charset", take_charset},
    OptionWithValue{"--directory", take_directory},
    OptionWithValue{"-C", take_directory},
    OptionWithValue{"--bill",
                    [](std::string_view value, CommandLine& line) {
                        return parse_bill_amount(value, line.bill);
                    }},
    OptionWithValue{"--bill-by",
                    [](std::string_view value, CommandLine& line) {
                        return parse_bill_weight(value, line.bill);
                    }},
    OptionWithValue{"--bill-exclude",
                    [](std::string_view value, CommandLine& line) {
                        return parse_bill_exclusion(value, line.bill);
                    }},
    OptionWithValue{"--title", take_title},
    OptionWithValue{"--packet",
                    [](std::string_view value, CommandLine& line) {
                        return parse_packet_folder(value, line.post);
                    }},
    OptionWithValue{"--post", [](std::string_view value,
                                 CommandLine& line) { return parse_post_area(value, line.post); }},
    OptionWithValue{"--from", [](std::string_view value,
                                 CommandLine& line) { return parse_post_from(value, line.post); }},
    OptionWithValue{"--from-name",
                    [](std::string_view value, CommandLine& line) {
                        return parse_post_from_name(value, line.post);
                    }},
    OptionWithValue{"--origin",
                    [](std::string_view value, CommandLine& line) {
                        return parse_post_origin(value, line.post);
                    }},
    OptionWithValue{"--part-size",
                    [](std::string_view value, CommandLine& line) {
                        return parse_part_size(value, line.post);
                    }},
    OptionWithValue{
        "--nodelist",
        [](std::string_view value, CommandLine& line) { return parse_nodelist(value, line.post); }},
    OptionWithValue{"--history",
                    [](std::string_view value, CommandLine& line) {
                        return parse_history_file(value, line.history);
                    }},
    OptionWithValue{"--period",
                    [](std::string_view value, CommandLine& line) {
                        return parse_period(value, line.history);
                    }},
    OptionWithValue{"--reprint",
                    [](std::string_view value, CommandLine& line) {
                        return parse_reprint(value, line.history);
                    }},
    OptionWithValue{"--trend", [](std::string_view value,
                                  CommandLine& line) { return parse_trend(value, line.history); }},
};

// An option as written: its name, and the value joined to it after '='
// (or straight after "-C"), if any.
struct WrittenOption {
    std::string_view name;
    std::optional<std::string_view> joined_value;
};

WrittenOption split_option(std::string_view arg) {
    if (!arg.starts_with("--")) {
        const std::string_view rest = arg.substr(2);
        return {arg.substr(0, 2), rest.empty() ? std::nullopt : std::optional(rest)};
    }
    const auto equals = arg.find('=');
    if (equals == std::string_view::npos) return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

const OptionWithValue* option_with_value(std::string_view name) {
    for (const OptionWithValue& option : options_with_values) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// In GNU getopt's words.
std::string missing_value(std::string_view name) {
    if (name == "-C") return "option requires an argument -- 'C'";
    return "option '" + std::string(name) + "' requires an argument";
}

// Takes the option at args[next] that is no flag, with its value: the one
// joined to it, or else the next argument, which advances `next` to it.
// Returns what was wrong, one line, or nothing.
std::string take_option_with_value(std::span<const char* const> args, std::size_t& next,
                                   CommandLine& line) {
    const auto [name, joined_value] = split_option(args[next]);
    const OptionWithValue* option = option_with_value(name);
    if (!option) return "unrecognized option '" + std::string(args[next]) + "'";
    if (joined_value) return option->take(*joined_value, line);
    if (next + 1 == args.size()) return missing_value(name);
    return option->take(args[++next], line);
}

// Applies the option at args[next] and advances `next` past what it read.
// False when the option ends the parsing (help, version, or a bad option),
// with `line` saying which.
bool apply_option(std::span<const char* const> args, std::size_t& next, CommandLine& line) {
    const std::string_view arg = args[next];
    if (arg == "--help") {
        line.request = Request::help;
    } else if (arg == "--version") {
        line.request = Request::version;
    } else if (arg == "--quiet") {
        line.quiet = true;
    } else if (arg == "--check") {
        line.check = true;
    } else if (arg == "--strict") {
        line.strict = true;
    } else if (arg == "--bill-netmail") {
        ask_bill_netmail(line.post);
    } else if (arg == "--replace") {
        ask_replace(line.history);
    } else if (arg == "--repost") {
        ask_repost(line.history);
    } else if (std::string problem = take_option_with_value(args, next, line); !problem.empty()) {
        line = bad_option(std::move(problem));
    }
    ++next;
    return line.request == Request::report;
}

// The arguments that are no options, read as they always have been.
void apply_positionals(std::span<const char* const> args, CommandLine& line) {
    if (args.empty()) return;
    if (is_passthru_switch(args[0])) {
        line.mark_passthru = true;
    } else {
        line.config_name = args[0];
        if (args.size() > 1 && is_passthru_switch(args[1])) line.mark_passthru = true;
    }
    for (std::size_t i = line.config_name != nullptr ? 1 : 0; i < args.size(); ++i) {
        if (!is_passthru_switch(args[i])) line.ignored_arguments.push_back(args[i]);
    }
}

}  // namespace

CommandLine parse_command_line(std::span<const char* const> args) {
    CommandLine line;
    if (!args.empty() && std::string_view(args[0]) == "-h") {
        line.request = Request::help;
        return line;
    }
    std::vector<const char*> positionals;
    bool options_ended = false;
    for (std::size_t next = 0; next < args.size();) {
        const std::string_view arg = args[next];
        if (options_ended || !is_option(arg)) {
            positionals.push_back(args[next++]);
        } else if (arg == "--") {
            options_ended = true;
            ++next;
        } else if (!apply_option(args, next, line)) {
            return line;
        }
    }
    if (const std::string problem = bill_options_problem(line.bill); !problem.empty()) {
        return bad_option(problem);
    }
    if (std::string problem =
            post_options_problem(line.post, line.format, line.bill, line.charset, line.title);
        !problem.empty()) {
        return bad_option(std::move(problem));
    }
    apply_positionals(positionals, line);
    if (std::string problem = history_options_problem(line); !problem.empty()) {
        return bad_option(std::move(problem));
    }
    return line;
}

}  // namespace tarnwick
