// A history that cannot take the period: a file that is no database, one of
// a newer schema, a damaged one, one locked past the timeout, a read-only
// one, a full disk. Each says why with the file's name, and the file keeps
// what it held.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "fault_vfs.hpp"
#include "history/history_file.hpp"
#include "history_samples.hpp"

namespace tarnwick::testing {
namespace {

class HistoryFaults : public HistoryFolder {
  protected:
    // A file holding one period, 2026-W50, with every change in the file itself.
    void record_first_period() {
        HistoryFile file(path("hub.db"), HistoryAccess{true});
        ASSERT_TRUE(file.begin()) << file.problem();
        ASSERT_TRUE(file.record(sample_.record("2026-W50"), nullptr)) << file.problem();
    }

    // Tries to record 2026-W51; the problem, or nothing.
    std::string record_second_period(const HistoryAccess& access) {
        HistoryFile file(path("hub.db"), access);
        if (file.begin()) file.record(sample_.record("2026-W51"), nullptr);
        return file.problem();
    }

    // What the file holds, read by SQLite itself: its version, its check,
    // and its periods.
    std::string contents() {
        sqlite3* db = nullptr;
        std::string text;
        if (sqlite3_open_v2(path("hub.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            const auto add_rows = [](void* out, int columns, char** values, char**) {
                for (int i = 0; i < columns; ++i) {
                    *static_cast<std::string*>(out) += values[i] ? values[i] : "NULL";
                    *static_cast<std::string*>(out) += ' ';
                }
                return 0;
            };
            sqlite3_exec(db,
                         "PRAGMA user_version; PRAGMA quick_check; SELECT label FROM period;"
                         " SELECT count(*) FROM area_node",
                         add_rows, &text, nullptr);
        }
        sqlite3_close(db);
        return text;
    }

    void execute(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path("hub.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    std::string named(const std::string& why) const { return "'" + path("hub.db") + "': " + why; }

    SamplePeriod sample_;
};

TEST_F(HistoryFaults, AFileThatIsNoDatabaseIsLeftAlone) {
    const std::string text(8192, 'x');
    std::ofstream(path("hub.db"), std::ios::binary) << text;
    EXPECT_EQ(record_second_period({true}), named("file is not a database"));
    EXPECT_EQ(bytes_of("hub.db"), text);
}

TEST_F(HistoryFaults, ADatabaseOfSomethingElseIsLeftAlone) {
    execute("CREATE TABLE mail (subject TEXT)");
    const std::string before = bytes_of("hub.db");
    EXPECT_EQ(record_second_period({true}), named("it is a database, but not a Tarnwick history"));
    EXPECT_EQ(bytes_of("hub.db"), before);
}

TEST_F(HistoryFaults, ANewerSchemaIsLeftToTheTarnwickThatWroteIt) {
    record_first_period();
    execute("PRAGMA user_version = 2");
    const std::string before = contents();
    EXPECT_EQ(record_second_period({true}),
              named("its schema is version 2, newer than this Tarnwick's 1: a newer Tarnwick "
                    "wrote it"));
    EXPECT_EQ(contents(), before);
    HistoryFile reading(path("hub.db"), HistoryAccess{});
    EXPECT_FALSE(reading.read("2026-W50"));
}

TEST_F(HistoryFaults, ADamagedFileIsFoundByItsCheck) {
    record_first_period();
    std::string bytes = bytes_of("hub.db");
    ASSERT_GT(bytes.size(), 4 * 4096U);
    // The pages after the schema's: the periods' tables.
    for (std::size_t i = 3 * 4096; i < bytes.size(); ++i) bytes[i] = '\x55';
    std::ofstream(path("hub.db"), std::ios::binary | std::ios::trunc) << bytes;
    const std::string problem = record_second_period({true});
    // PRAGMA quick_check names the damage, or SQLite meets it first.
    EXPECT_TRUE(problem.starts_with(named("it is damaged: ")) ||
                problem == named("database disk image is malformed"))
        << problem;
    EXPECT_EQ(bytes_of("hub.db"), bytes);
    HistoryFile reading(path("hub.db"), HistoryAccess{});
    EXPECT_FALSE(reading.usable());
}

TEST_F(HistoryFaults, AFileLockedPastTheTimeoutIsNotWaitedForLonger) {
    record_first_period();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("hub.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(record_second_period({true, 100}), named("database is locked"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(contents(), "1 ok 2026-W50 5 ");
}

TEST_F(HistoryFaults, AReadOnlyFileIsNotWritten) {
    record_first_period();
    const FaultVfs read_only("tarnwick_read_only", {true});
    const std::string before = bytes_of("hub.db");
    EXPECT_EQ(record_second_period({true, 100, read_only.name()}),
              named("attempt to write a readonly database"));
    EXPECT_EQ(bytes_of("hub.db"), before);
    // Reading it needs no write.
    HistoryFile reading(path("hub.db"), HistoryAccess{false, 100, read_only.name()});
    EXPECT_TRUE(reading.read("2026-W50")) << reading.problem();
}

TEST_F(HistoryFaults, AFullDiskDuringTheCommitRollsTheRecordingBack) {
    record_first_period();
    const std::string before = contents();
    for (const std::int64_t budget : {0, 4096, 3 * 4096}) {
        const FaultVfs full("tarnwick_full_disk", {false, budget});
        EXPECT_EQ(record_second_period({true, 100, full.name()}), named("database or disk is full"))
            << "after " << budget << " bytes";
        EXPECT_EQ(contents(), before) << "after " << budget << " bytes";
    }
    EXPECT_EQ(record_second_period({true}), "");
    EXPECT_EQ(contents(), "1 ok 2026-W50 2026-W51 10 ");
}

}  // namespace
}  // namespace tarnwick::testing
