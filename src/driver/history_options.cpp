/*
 * Takes the history options one at a time into a HistoryOptions, then judges them together with
 * the rest of the command line. The parsers look at no other option, because one that clashes may
 * stand further on; history_options_problem settles those conflicts once the whole line is read.
 * The two stages meet in `detail`, which lets a missing --history be blamed on the option that
 * needed it. An empty string means that nothing is wrong.
 */
#include "driver/history_options.hpp"

#include <charconv>

#include "driver/command_line.hpp"
#include "history/period_label.hpp"
#include "tool/single_quoted.hpp"

namespace tarnwick {
namespace {

// The first name stays: --replace --trend=5 without a --history is answered with --replace. The
// pointer is kept as it is, so `name` must outlive the options, as the callers' string literals
// do.
void needs_history(const char* name, HistoryOptions& options) {
    if (!options.detail) options.detail = name;
}

std::string label_problem(const char* option, std::string_view text) {
    const std::string problem = period_label_problem(text);
    if (problem.empty()) return {};
    return std::string("invalid ") + option + " " + single_quoted(text) + ": " + problem +
           " (1 to 32 printable characters)";
}

// What a reprint cannot take: it reads the history alone and prints.
const char* refused_by_reprint(const CommandLine& line) {
    // --bill, --title and "/f" are let through, since run_reprint applies them over the recorded
    // options.
    const HistoryOptions& history = line.history;
    if (history.period) return "--period";
    if (history.replace) return "--replace";
    if (history.repost) return "--repost";
    if (line.post.folder) return "--packet";
    if (line.check) return "--check";
    return nullptr;
}

// What a trend cannot take: it reads the history alone, the bills and the
// reports' options as recorded.
const char* refused_by_trend(const CommandLine& line) {
    const HistoryOptions& history = line.history;
    if (history.reprint) return "--reprint";
    if (history.period) return "--period";
    if (history.replace) return "--replace";
    if (history.repost) return "--repost";
    if (line.post.folder) return "--packet";
    if (line.check) return "--check";
    if (line.bill.asked) return "--bill";
    if (line.mark_passthru) return "/f";
    return nullptr;
}

}  // namespace

std::string parse_history_file(std::string_view text, HistoryOptions& options) {
    if (text.empty()) return "the --history file name is empty";
    options.file = text;
    return {};
}

std::string parse_period(std::string_view text, HistoryOptions& options) {
    needs_history("--period", options);
    if (std::string problem = label_problem("period", text); !problem.empty()) return problem;
    options.period = text;
    return {};
}

std::string parse_reprint(std::string_view text, HistoryOptions& options) {
    needs_history("--reprint", options);
    if (std::string problem = label_problem("--reprint period", text); !problem.empty()) {
        return problem;
    }
    options.reprint = text;
    return {};
}

std::string parse_trend(std::string_view text, HistoryOptions& options) {
    needs_history("--trend", options);
    std::size_t count = 0;
    const char* const last = text.data() + text.size();
    // The end pointer refuses "12x", where reading stops at the x. A number too large for size_t
    // uses up its digits but leaves `count` at 0, so the zero test refuses that as well.
    if (text.empty() || std::from_chars(text.data(), last, count).ptr != last || count == 0 ||
        count > most_trend_periods) {
        return "invalid --trend " + single_quoted(text) + ": a number of periods from 1 to " +
               std::to_string(most_trend_periods);
    }
    options.trend = count;
    return {};
}

void ask_replace(HistoryOptions& options) {
    needs_history("--replace", options);
    options.replace = true;
}

void ask_repost(HistoryOptions& options) {
    needs_history("--repost", options);
    options.repost = true;
}

std::string history_options_problem(const CommandLine& line) {
    const HistoryOptions& history = line.history;
    if (!history.file) {
        if (history.detail) return std::string(history.detail) + " needs --history=FILE";
        return {};
    }
    // Tested ahead of the reprint, so with both given the complaint is that --trend takes no
    // --reprint.
    if (history.trend) {
        if (const char* refused = refused_by_trend(line)) {
            return std::string("--trend reports the recorded periods: it takes no ") + refused;
        }
        if (line.config_name) {
            return "--trend reads no configuration: " + single_quoted(line.config_name) +
                   " is not read";
        }
        return {};
    }
    if (history.reprint) {
        if (const char* refused = refused_by_reprint(line)) {
            return std::string("--reprint prints the report of a recorded period: it takes no ") +
                   refused;
        }
        if (line.config_name) {
            return "--reprint reads no configuration: " + single_quoted(line.config_name) +
                   " is not read";
        }
        return {};
    }
    // Reached with neither --trend nor --reprint; both refuse --repost above with a message of
    // their own.
    if (history.repost && !line.post.folder) return "--repost needs --packet";
    return {};
}

}  // namespace tarnwick
