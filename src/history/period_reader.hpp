#pragma once

#include <optional>
#include <string_view>

#include "history/period_record.hpp"
#include "history/sqlite_connection.hpp"

namespace tarnwick {

/// The period of this label, with its packet if one was written; nothing
/// when none is recorded.
std::optional<PeriodStamp> find_period(SqliteConnection& connection, std::string_view label);

/// The period of this label read back whole for a reprint: the tables as
/// they were read, in the same order. Nothing when none is recorded.
std::optional<RecordedPeriod> read_period(SqliteConnection& connection, std::string_view label);

}  // namespace tarnwick
