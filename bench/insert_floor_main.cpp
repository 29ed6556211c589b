// tarnwick-insert-floor: the least program that writes a period's rows to
// an SQLite file, the floor of what recording a period in the history
// costs. It shares no code with what it measures.
//
//   tarnwick-insert-floor --export HISTORY ROWS
//       reads the area and area-node rows of the first period of HISTORY,
//       a history Tarnwick wrote, into the plain file ROWS, and prints how
//       many there are (not timed)
//   tarnwick-insert-floor ROWS DATABASE
//       creates the two tables in the new file DATABASE, with the same
//       columns, journal mode and synchronous setting as the history, and
//       inserts every row of ROWS in one transaction, one prepared
//       statement per table (timed)
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One row as the file keeps it: the table (0 for area, 1 for area_node),
// then its columns, integers and the area's name.
struct Row {
    std::int64_t table = 0;
    std::int64_t values[9] = {};
    std::string name;
};

bool failed(sqlite3* db, const char* what) {
    std::fprintf(stderr, "tarnwick-insert-floor: %s: %s\n", what, sqlite3_errmsg(db));
    return true;
}

bool write_row(std::FILE* out, const Row& row) {
    const std::uint64_t size = row.name.size();
    return std::fwrite(&row.table, sizeof row.table, 1, out) == 1 &&
           std::fwrite(row.values, sizeof row.values, 1, out) == 1 &&
           std::fwrite(&size, sizeof size, 1, out) == 1 &&
           std::fwrite(row.name.data(), 1, row.name.size(), out) == row.name.size();
}

bool read_row(std::FILE* in, Row& row) {
    std::uint64_t size = 0;
    if (std::fread(&row.table, sizeof row.table, 1, in) != 1) return false;
    if (std::fread(row.values, sizeof row.values, 1, in) != 1) return false;
    if (std::fread(&size, sizeof size, 1, in) != 1) return false;
    row.name.resize(size);
    return std::fread(row.name.data(), 1, size, in) == size;
}

int export_rows(const char* history, const char* rows_path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(history, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        failed(db, history);
        return 1;
    }
    std::FILE* out = std::fopen(rows_path, "wb");
    if (!out) return 1;
    const char* queries[] = {
        "SELECT position, area_type, ignored, hub, hundreds_in, msgs_in, hundreds_out, msgs_out,"
        " 0, name FROM area WHERE period_id = (SELECT min(id) FROM period) ORDER BY position",
        "SELECT area_position, position, node_position, hundreds_out, msgs_out, 0, 0, 0, 0, ''"
        " FROM area_node WHERE period_id = (SELECT min(id) FROM period)"
        " ORDER BY area_position, position"};
    unsigned long long count = 0;
    for (std::int64_t table = 0; table < 2; ++table) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, queries[table], -1, &query, nullptr) != SQLITE_OK) {
            failed(db, "export");
            return 1;
        }
        Row row;
        row.table = table;
        while (sqlite3_step(query) == SQLITE_ROW) {
            for (int i = 0; i < 9; ++i) row.values[i] = sqlite3_column_int64(query, i);
            const auto* name = static_cast<const char*>(sqlite3_column_blob(query, 9));
            row.name.assign(name ? name : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(query, 9)));
            if (!write_row(out, row)) return 1;
            ++count;
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    std::printf("%llu\n", count);
    return std::fclose(out) == 0 ? 0 : 1;
}

constexpr const char* schema =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
    "CREATE TABLE area (period_id INTEGER NOT NULL, position INTEGER NOT NULL,"
    " name BLOB NOT NULL, area_type INTEGER NOT NULL, ignored INTEGER NOT NULL,"
    " hub INTEGER NOT NULL, hundreds_in INTEGER NOT NULL, msgs_in INTEGER NOT NULL,"
    " hundreds_out INTEGER NOT NULL, msgs_out INTEGER NOT NULL,"
    " PRIMARY KEY (period_id, position)) STRICT, WITHOUT ROWID;"
    "CREATE TABLE area_node (period_id INTEGER NOT NULL, area_position INTEGER NOT NULL,"
    " position INTEGER NOT NULL, node_position INTEGER NOT NULL,"
    " hundreds_out INTEGER NOT NULL, msgs_out INTEGER NOT NULL,"
    " PRIMARY KEY (period_id, area_position, position)) STRICT, WITHOUT ROWID;";

int insert_rows(const char* rows_path, const char* database) {
    std::FILE* in = std::fopen(rows_path, "rb");
    if (!in) return 1;
    std::vector<Row> rows;
    for (Row row; read_row(in, row);) rows.push_back(row);
    std::fclose(in);

    sqlite3* db = nullptr;
    if (sqlite3_open(database, &db) != SQLITE_OK) return failed(db, database), 1;
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failed(db, "schema"), 1;
    }
    sqlite3_stmt* area = nullptr;
    sqlite3_stmt* area_node = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO area VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &area,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT INTO area_node VALUES (1, ?, ?, ?, ?, ?)", -1, &area_node,
                           nullptr) != SQLITE_OK) {
        return failed(db, "prepare"), 1;
    }
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const Row& row : rows) {
        sqlite3_stmt* insert = row.table == 0 ? area : area_node;
        if (row.table == 0) {
            sqlite3_bind_int64(insert, 1, row.values[0]);
            sqlite3_bind_blob(insert, 2, row.name.data(), static_cast<int>(row.name.size()),
                              SQLITE_STATIC);
            for (int i = 1; i < 8; ++i) sqlite3_bind_int64(insert, i + 2, row.values[i]);
        } else {
            for (int i = 0; i < 5; ++i) sqlite3_bind_int64(insert, i + 1, row.values[i]);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) return failed(db, "insert"), 1;
        sqlite3_reset(insert);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failed(db, "commit"), 1;
    }
    sqlite3_finalize(area);
    sqlite3_finalize(area_node);
    sqlite3_close(db);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--export") == 0) return export_rows(argv[2], argv[3]);
    if (argc == 3) return insert_rows(argv[1], argv[2]);
    std::fputs("usage: tarnwick-insert-floor --export HISTORY ROWS | ROWS DATABASE\n", stderr);
    return 2;
}
