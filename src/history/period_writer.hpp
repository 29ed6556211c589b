#pragma once

#include "history/period_record.hpp"
#include "history/sqlite_connection.hpp"

namespace tarnwick {

/// Writes every row of `period` within the transaction the caller holds:
/// a new period, or one in place of `replaced`, whose rows go and whose
/// packet stays unless `period` brings one of its own.
void write_period(SqliteConnection& connection, const PeriodRecord& period,
                  const PeriodStamp* replaced);

}  // namespace tarnwick
