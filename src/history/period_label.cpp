/*
 * Writes Unix seconds as UTC week labels and timestamps, and checks labels. Both time functions
 * find the calendar day through day_of.
 */
#include "history/period_label.hpp"

#include <chrono>
#include <cstdio>

#include "tool/typed_text.hpp"

namespace tarnwick {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

sys_days day_of(std::int64_t unix_seconds) {
    // Floor, not truncation, keeps moments before 1970 on their own day: -1 falls on 1969-12-31.
    return std::chrono::floor<days>(std::chrono::sys_seconds(std::chrono::seconds(unix_seconds)));
}

constexpr std::size_t longest_label = 32;

}  // namespace

std::string iso_week_label(std::int64_t unix_seconds) {
    const sys_days day = day_of(unix_seconds);
    // Monday is 0; the week's Thursday names its year.
    const unsigned from_monday = std::chrono::weekday(day).iso_encoding() - 1;
    const sys_days thursday = day - days(from_monday) + days(3);
    const std::chrono::year year = year_month_day(thursday).year();
    const sys_days first_day = sys_days(year / std::chrono::January / 1);
    // For 2027-01-01 the Thursday is 2026-12-31, 364 days after 2026-01-01, and 364 / 7 + 1 gives
    // week 53. A year's first Thursday is 0 to 6 days in, so it gives week 1.
    const auto week = (thursday - first_day).count() / 7 + 1;
    char label[16];
    std::snprintf(label, sizeof label, "%04d-W%02d", static_cast<int>(year),
                  static_cast<int>(week));
    return label;
}

std::string utc_timestamp(std::int64_t unix_seconds) {
    const sys_days day = day_of(unix_seconds);
    const year_month_day date(day);
    // Seconds since midnight, 0 to 86399 since the day was floored; 21603 prints as 06:00:03.
    const std::int64_t seconds =
        unix_seconds - std::chrono::sys_seconds(day).time_since_epoch().count();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

std::string period_label_problem(std::string_view label) {
    if (label.empty()) return "it is empty";
    if (std::string problem = typed_text_problem(label); !problem.empty()) return problem;
    // Counts characters, not bytes, once the text itself has passed; 32 pass and 33 do not.
    if (character_count(label) > longest_label) {
        return "it is longer than " + std::to_string(longest_label) + " characters";
    }
    return {};
}

}  // namespace tarnwick
