/*
 * Reads recorded periods from the history file, turns them into trend figures and writes these to
 * the report stream, while problems and the closing note go to the console. The note comes only
 * after the output has been checked, so a failed write ends with status 1 and no closing note.
 */
#include "driver/trend_run.hpp"

#include <string>

#include "history/history_file.hpp"
#include "render/write_trend.hpp"
#include "report/trend.hpp"
#include "tool/output_check.hpp"

namespace tarnwick {

int run_trend(const CommandLine& line, std::FILE* out, const Console& console) {
    // Dereferenced unchecked, as the history file name is below: the caller must have set both.
    const std::size_t asked = *line.history.trend;
    HistoryFile file(*line.history.file, HistoryAccess{false});
    const std::optional<RecordedTrend> recorded = file.last_periods(asked);
    if (!recorded) {
        console.problem("tarnwick: cannot make the trend: %s\n", file.problem().c_str());
        return 1;
    }
    const TrendFigures trend = trend_of(recorded->periods, asked);
    // Names as the newest period read them, unless --charset says otherwise.
    write_trend(line.format, out, trend, line.charset_given ? line.charset : recorded->charset,
                line.title);
    if (!output_arrived(out)) {
        console.problem(" ! Error writing report to standard output!\n\r");
        return 1;
    }
    const std::size_t count = trend.periods.size();
    const std::string periods = std::to_string(count) + (count == 1 ? " period" : " periods");
    console.note("Trend of %s of %s, %s to %s\n", periods.c_str(), file.path().c_str(),
                 trend.periods.front().label.c_str(), trend.periods.back().label.c_str());
    return 0;
}

}  // namespace tarnwick
