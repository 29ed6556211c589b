#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick {

/// The ISO 8601 week of a moment, in UTC: "2026-W51". Weeks begin on
/// Monday; a week belongs to the year of its Thursday, so 2027-01-01 (a
/// Friday) lies in 2026-W53.
std::string iso_week_label(std::int64_t unix_seconds);

/// A moment in UTC as the history writes it: "2026-12-21T06:00:03Z".
std::string utc_timestamp(std::int64_t unix_seconds);

/// What is wrong with `label` as a period's label, one line, or nothing: it
/// must be 1 to 32 printable characters of UTF-8.
std::string period_label_problem(std::string_view label);

}  // namespace tarnwick
