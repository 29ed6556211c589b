#include "history/history_file.hpp"

#include <array>
#include <chrono>
#include <thread>

#include "history/period_reader.hpp"
#include "history/period_writer.hpp"
#include "history/schema.hpp"
#include "history/sqlite_connection.hpp"
#include "tool/single_quoted.hpp"

namespace tarnwick {
namespace {

// The statements that take a file of version N to version N + 1, at index
// N - 1. Version 1 is the first: there is nothing to take forward yet, and
// the tests keep a file of version 1 for the step the next version brings.
constexpr std::array<std::string_view, history_schema_version - 1> schema_steps{};

std::int64_t schema_version(SqliteConnection& connection) {
    return connection.integer("PRAGMA user_version");
}

void check_pages(SqliteConnection& connection) {
    SqliteStatement check = connection.prepare("PRAGMA quick_check");
    if (!check.step()) throw SqliteFailure("PRAGMA quick_check gave no answer");
    if (const std::string answer = check.bytes(0); answer != "ok") {
        throw SqliteFailure("it is damaged: " + answer);
    }
}

// A file of version 0 is new to the history only while it holds nothing.
void check_empty(SqliteConnection& connection) {
    if (connection.integer("SELECT count(*) FROM sqlite_schema") != 0) {
        throw SqliteFailure("it is a database, but not a Tarnwick history");
    }
}

// Creates the schema in a new file, or takes an older one forward, in one
// transaction; another run may have done it since the version was read.
void bring_to_current(SqliteConnection& connection) {
    connection.execute("BEGIN IMMEDIATE");
    try {
        std::int64_t version = schema_version(connection);
        if (version == 0) {
            check_empty(connection);
            connection.execute(history_schema());
            version = 1;
        }
        for (; version < history_schema_version; ++version) {
            connection.execute(schema_steps[static_cast<std::size_t>(version - 1)]);
        }
        connection.execute("PRAGMA user_version = " + std::to_string(history_schema_version));
        connection.execute("COMMIT");
    } catch (...) {
        connection.execute("ROLLBACK");
        throw;
    }
}

}  // namespace

// A run that finds another one making the file, or turning it to WAL,
// can be refused a lock without the busy handler's wait: it tries again
// until the timeout has passed.
HistoryFile::HistoryFile(std::string path, const HistoryAccess& access) : path_(std::move(path)) {
    const auto give_up =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(access.busy_timeout_ms);
    for (;;) {
        try {
            open(access);
            return;
        } catch (const SqliteFailure& failure) {
            connection_.reset();
            if (!failure.busy() || std::chrono::steady_clock::now() >= give_up) {
                fail(failure.what());
                return;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

HistoryFile::~HistoryFile() { abandon(); }

void HistoryFile::open(const HistoryAccess& access) {
    connection_ = std::make_unique<SqliteConnection>(path_, access.writable, access.vfs);
    connection_->set_busy_timeout(access.busy_timeout_ms);
    // One read transaction, so that the version and the tables are seen as
    // one run left them, not half of another's making of the file.
    connection_->execute("BEGIN");
    const std::int64_t version = schema_version(*connection_);
    if (version > history_schema_version) {
        throw SqliteFailure("its schema is version " + std::to_string(version) +
                            ", newer than this Tarnwick's " +
                            std::to_string(history_schema_version) + ": a newer Tarnwick wrote it");
    }
    if (version == 0) check_empty(*connection_);
    check_pages(*connection_);
    connection_->execute("COMMIT");
    if (!access.writable) {
        if (version == 0) throw SqliteFailure("it holds no history yet");
        return;
    }
    // Readers never wait for a writer, and a commit is on the disk once made.
    connection_->execute("PRAGMA journal_mode = WAL");
    connection_->execute("PRAGMA synchronous = FULL");
    if (version < history_schema_version) bring_to_current(*connection_);
}

void HistoryFile::fail(const std::string& why) {
    if (!problem_.empty()) return;
    reason_ = why;
    problem_ = single_quoted(path_) + ": " + why;
}

bool HistoryFile::begin() {
    if (!usable()) return false;
    try {
        connection_->execute("BEGIN IMMEDIATE");
        in_transaction_ = true;
    } catch (const SqliteFailure& failure) {
        fail(failure.what());
    }
    return usable();
}

std::optional<PeriodStamp> HistoryFile::find(std::string_view label) {
    if (!usable()) return std::nullopt;
    try {
        return find_period(*connection_, label);
    } catch (const SqliteFailure& failure) {
        fail(failure.what());
    }
    return std::nullopt;
}

bool HistoryFile::record(const PeriodRecord& period, const PeriodStamp* replaced) {
    if (!usable()) return false;
    try {
        write_period(*connection_, period, replaced);
        connection_->execute("COMMIT");
        in_transaction_ = false;
    } catch (const SqliteFailure& failure) {
        fail(failure.what());
        abandon();
    }
    return usable();
}

void HistoryFile::abandon() {
    if (!in_transaction_) return;
    in_transaction_ = false;
    try {
        connection_->execute("ROLLBACK");
    } catch (const SqliteFailure&) {
        // A failed commit may have rolled back already: nothing is left to undo.
    }
}

template <typename Read>
auto HistoryFile::reading(Read read) -> std::optional<decltype(read())> {
    if (!usable()) return std::nullopt;
    try {
        connection_->execute("BEGIN");
        auto result = read();
        connection_->execute("COMMIT");
        return result;
    } catch (const SqliteFailure& failure) {
        fail(failure.what());
        try {
            connection_->execute("ROLLBACK");
        } catch (const SqliteFailure&) {
            // A failed read leaves nothing to undo.
        }
    }
    return std::nullopt;
}

std::optional<RecordedTrend> HistoryFile::last_periods(std::size_t count) {
    std::optional<RecordedTrend> trend =
        reading([&] { return read_last_periods(*connection_, count); });
    if (trend && trend->periods.empty()) {
        fail("no period is recorded there");
        return std::nullopt;
    }
    return trend;
}

std::optional<PastPeriod> HistoryFile::period_before(std::string_view label) {
    std::optional<std::optional<PastPeriod>> period =
        reading([&] { return read_period_before(*connection_, label); });
    return period ? *period : std::nullopt;
}

std::optional<RecordedPeriod> HistoryFile::read(std::string_view label) {
    if (!usable()) return std::nullopt;
    try {
        std::optional<RecordedPeriod> period = read_period(*connection_, label);
        if (!period) fail("no period " + single_quoted(label) + " is recorded there");
        return period;
    } catch (const SqliteFailure& failure) {
        fail(failure.what());
    }
    return std::nullopt;
}

}  // namespace tarnwick
