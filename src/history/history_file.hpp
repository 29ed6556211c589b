#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "history/past_period_reader.hpp"
#include "history/period_record.hpp"

namespace tarnwick {

class SqliteConnection;

/// How long a run waits for another run's lock on the history before it
/// gives up: long enough for another run's recording of a large hub.
inline constexpr int default_history_timeout_ms = 30000;

/// How a history file is opened.
struct HistoryAccess {
    bool writable = false;  ///< to record: created when missing; otherwise only read
    int busy_timeout_ms = default_history_timeout_ms;
    const char* vfs = nullptr;  ///< the SQLite VFS; none for the system's own
};

/// A hub's history in an SQLite file: opened, its schema's version checked
/// (and taken forward to this Tarnwick's, or created in a new file, when
/// writable) and its pages checked with PRAGMA quick_check. Every call that
/// fails says why in problem(), with the file's name, and leaves the file
/// as it was: a recording is one transaction, committed whole or not at all.
class HistoryFile {
  public:
    HistoryFile(std::string path, const HistoryAccess& access);
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    /// The file was opened and checked, and no call has failed since.
    bool usable() const { return problem_.empty(); }
    /// "'hub.db': file is not a database", say; empty while usable.
    const std::string& problem() const { return problem_; }
    /// The problem without the file's name: "file is not a database".
    const std::string& reason() const { return reason_; }
    const std::string& path() const { return path_; }

    /// Starts the recording's transaction, which holds the file's write lock
    /// until record() or abandon(), so that two runs for one period at once
    /// cannot both find it missing.
    bool begin();
    /// The period of this label, if recorded; nothing too after a failure.
    std::optional<PeriodStamp> find(std::string_view label);
    /// Writes the period, in place of `replaced` when given (whose packet it
    /// keeps unless the record brings one), and commits.
    bool record(const PeriodRecord& period, const PeriodStamp* replaced);
    /// Rolls the transaction back.
    void abandon();

    /// The period of this label, read back for a reprint; nothing, with the
    /// problem, when it is not there or cannot be read.
    std::optional<RecordedPeriod> read(std::string_view label);

    /// The last `count` periods recorded, for a trend; nothing, with the
    /// problem, when none is recorded or they cannot be read.
    std::optional<RecordedTrend> last_periods(std::size_t count);
    /// The figures of the period recorded before the one of `label` (the
    /// last one when none has that label), which a report's changes are
    /// since; nothing when there is none or it cannot be read.
    std::optional<PastPeriod> period_before(std::string_view label);

  private:
    /// Runs `read` in one read transaction, so that what it reads is what
    /// one recording left; on a failure, nothing, with the problem.
    template <typename Read>
    auto reading(Read read) -> std::optional<decltype(read())>;

    void open(const HistoryAccess& access);
    void fail(const std::string& why);

    std::string path_;
    std::unique_ptr<SqliteConnection> connection_;
    bool in_transaction_ = false;
    std::string problem_;
    std::string reason_;
};

}  // namespace tarnwick
