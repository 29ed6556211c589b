#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tarnwick {

/// What SQLite answered when a call failed, in its words and, where the
/// system said why, the system's: "disk I/O error (File too large)".
class SqliteFailure : public std::runtime_error {
  public:
    explicit SqliteFailure(const std::string& why, bool busy = false)
        : std::runtime_error(why), busy_(busy) {}
    /// Another connection held a lock the call needed.
    bool busy() const { return busy_; }

  private:
    bool busy_;
};

class SqliteStatement;

/// One connection to a database file. Every call that fails throws
/// SqliteFailure; SQL is only ever the program's own text, every value
/// from outside goes in as a bound parameter.
class SqliteConnection {
  public:
    /// Opens `path`, created when missing if `writable`; `vfs` names the
    /// SQLite VFS to use (none: the default).
    SqliteConnection(const std::string& path, bool writable, const char* vfs = nullptr);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    /// Waits up to `milliseconds` for another connection's lock.
    void set_busy_timeout(int milliseconds);
    /// Runs statements of the program's own that take no parameters.
    void execute(std::string_view sql);
    SqliteStatement prepare(std::string_view sql);
    /// The first column of the first row of a statement without parameters.
    std::int64_t integer(std::string_view sql);
    /// The rowid of the row inserted last.
    std::int64_t last_row_id() const;

    /// The last call's failure, as SqliteFailure says it.
    SqliteFailure failure() const;
    sqlite3* handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

/// A prepared statement, its parameters numbered from 1 and its columns
/// from 0.
class SqliteStatement {
  public:
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    SqliteStatement& bind(int index, std::int64_t value);
    /// A count: its 64 bits as SQLite's signed integer.
    SqliteStatement& bind_count(int index, std::uint64_t value) {
        return bind(index, static_cast<std::int64_t>(value));
    }
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind_text(int index, std::string_view text);
    SqliteStatement& bind_blob(int index, std::string_view bytes);
    SqliteStatement& bind_null(int index);

    /// Steps once: true while there is a row to read.
    bool step();
    /// Runs a statement that returns no rows, then readies it for new parameters.
    void run();
    /// Readies it to run again with new parameters.
    void reset();

    std::int64_t integer(int column) const;
    std::uint64_t count(int column) const { return static_cast<std::uint64_t>(integer(column)); }
    std::optional<std::int64_t> optional_integer(int column) const;
    double real(int column) const;
    /// Text or blob, as bytes.
    std::string bytes(int column) const;

  private:
    SqliteConnection* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace tarnwick
