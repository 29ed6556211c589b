/*
 * Wraps SQLite's C interface so that handles are released by destructors and failed calls to open,
 * prepare, bind, step or execute become exceptions. A connection owns the database handle, and
 * each statement prepared on it keeps a pointer back, through which it builds its error from the
 * handle's last-error state. A statement is bound, stepped while rows remain, read by column, and
 * reset before it is bound again. Since that error state belongs to the connection, it is read
 * before another call on the handle can replace it.
 */
#include "history/sqlite_connection.hpp"

#include <sqlite3.h>

#include <limits>
#include <system_error>

namespace tarnwick {
namespace {

// SQLite takes lengths as int; nothing the history binds comes near that.
int length_of(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw SqliteFailure("a value too large for the database");
    }
    return static_cast<int>(text.size());
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, bool writable, const char* vfs) {
    // Read and write even to read: a connection that could not write would
    // leave the WAL's files beside the history when it closes. SQLite takes
    // a file it cannot write read-only.
    const int flags = SQLITE_OPEN_READWRITE | (writable ? SQLITE_OPEN_CREATE : 0);
    const int status = sqlite3_open_v2(path.c_str(), &db_, flags, vfs);
    if (db_ != nullptr) sqlite3_extended_result_codes(db_, 1);
    if (status != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and the detailed message lives in
        // it, so it is copied out before the close. The handle is null only when SQLite could not
        // allocate one, and then the status code alone supplies the text.
        const SqliteFailure why =
            db_ != nullptr ? failure() : SqliteFailure(sqlite3_errstr(status));
        sqlite3_close(db_);
        // A constructor that throws gets no destructor call, so the handle has to be closed here.
        db_ = nullptr;
        throw why;
    }
}

// sqlite3_close refuses while statements are unfinalized, so statements must be destroyed before
// their connection.
SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::set_busy_timeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

void SqliteConnection::execute(std::string_view sql) {
    // sqlite3_exec reads up to a terminating zero, which a string_view need not have.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw failure();
    }
}

SqliteStatement SqliteConnection::prepare(std::string_view sql) { return {*this, sql}; }

std::int64_t SqliteConnection::integer(std::string_view sql) {
    SqliteStatement statement(*this, sql);
    if (!statement.step()) throw SqliteFailure("no row where one was expected");
    return statement.integer(0);
}

// The system's reason only where a system call failed: it is stale otherwise.
std::int64_t SqliteConnection::last_row_id() const { return sqlite3_last_insert_rowid(db_); }

SqliteFailure SqliteConnection::failure() const {
    std::string why = sqlite3_errmsg(db_);
    // Extended codes keep the primary code in their low byte: SQLITE_IOERR_WRITE, 778, is 3 * 256
    // + 10, and masking leaves 10, SQLITE_IOERR.
    const int code = sqlite3_extended_errcode(db_) & 0xff;
    const int error = sqlite3_system_errno(db_);
    if (error != 0 && (code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN)) {
        why += " (" + std::system_category().message(error) + ")";
    }
    return SqliteFailure(why, code == SQLITE_BUSY);
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : connection_(&connection) {
    if (sqlite3_prepare_v2(connection.handle(), sql.data(), length_of(sql), &statement_, nullptr) !=
        SQLITE_OK) {
        throw connection.failure();
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : connection_(other.connection_), statement_(other.statement_) {
    // Leaves the source with null, which sqlite3_finalize ignores, so the statement is finalized
    // once.
    other.statement_ = nullptr;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
        throw connection_->failure();
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) {
        throw connection_->failure();
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind_text(int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text during the call, so the caller's buffer may go
    // before the statement is stepped.
    if (sqlite3_bind_text(statement_, index, text.data(), length_of(text), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        throw connection_->failure();
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind_blob(int index, std::string_view bytes) {
    // An empty blob still needs a pointer, or SQLite binds NULL.
    const char* data = bytes.empty() ? "" : bytes.data();
    if (sqlite3_bind_blob(statement_, index, data, length_of(bytes), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        throw connection_->failure();
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind_null(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) {
        throw connection_->failure();
    }
    return *this;
}

bool SqliteStatement::step() {
    const int status = sqlite3_step(statement_);
    if (status == SQLITE_ROW) return true;
    if (status == SQLITE_DONE) return false;
    // The failure is the connection's until the statement is reset.
    const SqliteFailure why = connection_->failure();
    sqlite3_reset(statement_);
    throw why;
}

// Rows are stepped over and discarded. If a step throws, the reset below is not reached, so the
// bindings stay in place.
void SqliteStatement::run() {
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps bound values; clearing them makes a parameter left unbound next time
    // NULL instead of the previous row's value.
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::optional<std::int64_t> SqliteStatement::optional_integer(int column) const {
    // Read as an integer, NULL would come back as 0, so the type is asked first.
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    return integer(column);
}

double SqliteStatement::real(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::bytes(int column) const {
    // The pointer lasts only until the statement moves on, hence the copy returned. NULL and a
    // zero-length blob both give an empty string.
    const void* data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    if (data == nullptr || size <= 0) return {};
    return {static_cast<const char*>(data), static_cast<std::size_t>(size)};
}

}  // namespace tarnwick
