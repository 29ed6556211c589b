#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "history/sqlite_connection.hpp"
#include "report/past_period.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The last periods recorded, for a trend.
struct RecordedTrend {
    std::vector<PastPeriod> periods;    ///< in the order first recorded, oldest first
    Charset charset = Charset::latin1;  ///< the newest period's --charset
};

/// The last `count` periods recorded, fewer when the history holds fewer.
RecordedTrend read_last_periods(SqliteConnection& connection, std::size_t count);

/// The period recorded before the one of `label`; when none has that label,
/// the last one recorded. Nothing when there is none.
std::optional<PastPeriod> read_period_before(SqliteConnection& connection, std::string_view label);

}  // namespace tarnwick
