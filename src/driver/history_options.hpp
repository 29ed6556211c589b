#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

struct CommandLine;

/// The most periods a trend takes: ten years of weeks.
inline constexpr std::size_t most_trend_periods = 520;

/// The options that keep the report in a history: --history=FILE,
/// --period=LABEL, --replace, --repost, --reprint=LABEL and --trend=N.
struct HistoryOptions {
    std::optional<std::string> file;     ///< --history: the SQLite file
    std::optional<std::string> period;   ///< --period; none: the newest file's ISO week
    std::optional<std::string> reprint;  ///< --reprint: the period to print again
    std::optional<std::size_t> trend;    ///< --trend: how many of the last periods
    bool replace = false;                ///< record a period already recorded anew
    bool repost = false;                 ///< post a period already posted again
    const char* detail = nullptr;        ///< the first option given that needs --history
};

/// Each parser takes an option's value into `options` and returns what was
/// wrong with it, one line, or nothing.
std::string parse_history_file(std::string_view text, HistoryOptions& options);
std::string parse_period(std::string_view text, HistoryOptions& options);
std::string parse_reprint(std::string_view text, HistoryOptions& options);
std::string parse_trend(std::string_view text, HistoryOptions& options);
void ask_replace(HistoryOptions& options);
void ask_repost(HistoryOptions& options);

/// What is wrong with the history options as a whole, given the rest of
/// the command line, or nothing.
std::string history_options_problem(const CommandLine& line);

}  // namespace tarnwick
