#include "format/record_walker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "../tool/failing_stream.hpp"
#include "../tool/scratch_file.hpp"
#include "byte_pieces.hpp"
#include "file_past_the_read_buffer.hpp"
#include "stat_file_changes.hpp"
#include "stat_writer.hpp"
#include "tool/open_for_reading.hpp"
#include "walk_log.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::StatWriter;
using testing::walk_log;

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

using testing::cut;
using testing::operator+;

// The last of the expected lines is the outcome, "whole" or "stopped @" with the offset of the
// damage; the lines before it are the visitor's calls in order.
struct WalkCase {
    const char* name;
    Bytes file;
    Lines expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class Walks : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Walks, MeetEveryRecordInFileOrderEndOnceAndSayWhetherTheFileWasWhole) {
    EXPECT_EQ(testing::walk_log_and_outcome(GetParam().file), GetParam().expected);
}

// 4 + 42 + 16 = 62 bytes, so a record put after it begins at offset 62. The lines that go with it
// hold offsets counted from 0 and fit only where this block comes first in the file.
const Bytes area_a = StatWriter().area("A", 1, 100).node(address("1:1/1"), 1, 100).bytes();
const Lines area_a_lines = {"area @0 \"A\" msgs_in=1 bytes_in=100 nodes=1 type=0 length=58",
                            "node @46 1:1/1 1 100", "block end"};

// Takes the first list by value, so appending leaves a shared constant such as area_a_lines
// unchanged.
Lines with(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// In OtherRecordHidesAnAreaBlock the unknown record claims 62 bytes and writes none, so the first
// area_a becomes its body and the walk resumes at 4 + 62 = 66. In
// ShortNodeRecordEndsTheBlockWithoutItsEnd the cut at 70 leaves 70 - 62 = 8 bytes of the second
// node record. NodeCountBeyondTheFile shows length=26 because 42 + 16 × 65535 is kept to 16 bits.
// Case names become part of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Walks,
    ::testing::Values(
        WalkCase{"EmptyFile", {}, {"end @0", "whole"}},
        WalkCase{"SeveralRecords",
                 StatWriter()
                     .other(7, 3)
                     .area("ECHO", 10, 1000)
                     .node(address("1:1/1"), 3, 300)
                     .node(address("1:1/2.5"), 4, 400)
                     .area("PASS", 5, 500, 1)
                     .node(address("1:1/1"), 5, 500)
                     .area("EMPTY", 2, 200)
                     .bytes(),
                 {"other @0 type=7 length=3 skipped=3",
                  "area @7 \"ECHO\" msgs_in=10 bytes_in=1000 nodes=2 type=0 length=74",
                  "node @53 1:1/1 3 300", "node @69 1:1/2.5 4 400", "block end",
                  "area @85 \"PASS\" msgs_in=5 bytes_in=500 nodes=1 type=1 length=58",
                  "node @131 1:1/1 5 500", "block end",
                  "area @147 \"EMPTY\" msgs_in=2 bytes_in=200 nodes=0 type=0 length=42",
                  "block end", "end @193", "whole"}},
        WalkCase{"OtherRecordOfLengthZero", StatWriter().other(9, 0).bytes() + area_a,
                 with({"other @0 type=9 length=0 skipped=0"},
                      {"area @4 \"A\" msgs_in=1 bytes_in=100 nodes=1 type=0 length=58",
                       "node @50 1:1/1 1 100", "block end", "end @66", "whole"})},
        WalkCase{"OtherRecordHidesAnAreaBlock",
                 StatWriter().other(3, 62, 0).bytes() + area_a + area_a,
                 with({"other @0 type=3 length=62 skipped=62"},
                      {"area @66 \"A\" msgs_in=1 bytes_in=100 nodes=1 type=0 length=58",
                       "node @112 1:1/1 1 100", "block end", "end @128", "whole"})},
        WalkCase{"OtherRecordPastTheEndIsTheLastCall",
                 area_a + StatWriter().other(5, 500, 3).bytes(),
                 with(area_a_lines, {"other @62 type=5 length=500 skipped=3", "stopped @66"})},
        WalkCase{"ShortRecordHeader", area_a + Bytes{2, 0, 0},
                 with(area_a_lines, {"short record header @62: 3 of 4", "stopped @62"})},
        WalkCase{"ShortAreaHeader", area_a + cut(StatWriter().area("B", 5, 500).bytes(), 4 + 41),
                 with(area_a_lines, {"short area header @66: 41 of 42", "stopped @66"})},
        WalkCase{"ShortNodeRecordEndsTheBlockWithoutItsEnd",
                 cut(StatWriter()
                         .area("A", 1, 1)
                         .node(address("1:2/3"), 1, 1)
                         .node(address("1:2/4"), 1, 1)
                         .bytes(),
                     70),
                 {"area @0 \"A\" msgs_in=1 bytes_in=1 nodes=2 type=0 length=74",
                  "node @46 1:2/3 1 1", "short node record 2 of 2 @62: 8 of 16", "stopped @62"}},
        WalkCase{
            "NodeCountBeyondTheFile",
            StatWriter().area("A", 1, 1, 0, 65535).node(address("1:2/3"), 1, 1).bytes(),
            {"area @0 \"A\" msgs_in=1 bytes_in=1 nodes=65535 type=0 length=26",
             "node @46 1:2/3 1 1", "short node record 2 of 65535 @62: 0 of 16", "stopped @62"}},
        WalkCase{"AreaBlockLengthIsNotUsed",
                 StatWriter()
                     .area_with_length(9999, "A", 1, 100)
                     .node(address("1:1/1"), 1, 100)
                     .area_with_length(1, "B", 2, 200)
                     .bytes(),
                 {"area @0 \"A\" msgs_in=1 bytes_in=100 nodes=1 type=0 length=9999",
                  "node @46 1:1/1 1 100", "block end",
                  "area @62 \"B\" msgs_in=2 bytes_in=200 nodes=0 type=0 length=1", "block end",
                  "end @108", "whole"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Cut at every length, a file is read whole exactly where a record begins,
// and otherwise stops at the start of the piece the cut falls in.
TEST(WalkRecords, StopsAtThePieceEveryCutFallsIn) {
    const Bytes file = StatWriter()
                           .other(7, 3)
                           .area("ECHO", 10, 1000)
                           .node(address("1:1/1"), 3, 300)
                           .node(address("1:1/2.5"), 4, 400)
                           .area("EMPTY", 2, 200)
                           .bytes();
    // The last entry, 131, is the size of the file: a record could begin there, so the uncut file
    // counts as whole too.
    const std::vector<std::size_t> record_starts = {0, 7, 85, 131};
    // Record headers, the other record's body, area headers and node records.
    const std::vector<std::size_t> piece_starts = {0, 4, 7, 11, 53, 69, 85, 89};
    ASSERT_EQ(file.size(), 131u);
    for (std::size_t length = 0; length <= file.size(); ++length) {
        // The source is given a view of the first bytes only, so each cut needs no copy, and the
        // vector must outlive the source.
        ByteSource source(std::span(file.data(), length));
        testing::WalkLog log;
        const WalkOutcome outcome = walk_records(source, log);
        const bool at_record = std::ranges::find(record_starts, length) != record_starts.end();
        EXPECT_EQ(outcome.whole(), at_record) << "cut at " << length;
        // A whole walk has no damage to look at, so the offset is compared only for the other
        // lengths.
        if (at_record) continue;
        // The last start not past the cut: 60 gives 53, the first node record. A cut right on a
        // start belongs to the piece that begins there, so 53 gives 53 and not 11. The first entry
        // is 0, so upper_bound is past the beginning and stepping back one is valid.
        const auto piece = std::ranges::upper_bound(piece_starts, length) - 1;
        EXPECT_EQ(outcome.damage->offset, *piece) << "cut at " << length;
    }
}

// A file larger than the read buffer: runs and skips straddle refills, and a
// file must walk exactly as the same bytes in memory.
TEST(WalkRecords, FileWalksAsMemoryAcrossBufferRefills) {
    const Bytes& bytes = testing::file_past_the_read_buffer();
    ASSERT_GT(bytes.size(), 4 * ByteSource::buffer_size);

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    ReadBuffer buffer;
    ByteSource source(file, buffer, nullptr);
    testing::WalkLog from_file;
    walk_records(source, from_file);
    std::fclose(file);

    const Lines from_memory = walk_log(bytes);
    EXPECT_TRUE(from_file.lines() == from_memory);
    // FULL's header, nodes and end; five whole rounds of other, SMALL, its
    // node, its end and other; then other, SMALL and the short node record.
    ASSERT_EQ(from_memory.size(), (1 + 65535 + 1) + 5 * 5 + 3);
    EXPECT_EQ(from_memory.back(),
              "short node record 1 of 1 @" + std::to_string(bytes.size() - 8) + ": 8 of 16");
}

// Changes its file when the first area block begins: by then the first read
// has filled the buffer, so the change falls between two reads.
class ChangeAtFirstArea final : public testing::WalkLog {
  public:
    explicit ChangeAtFirstArea(std::function<std::error_code()> change)
        : change_(std::move(change)) {}

    void area_header(std::uint64_t offset, const StatRecordHeader& record,
                     const StatAreaHeader& header) override {
        if (change_) {
            change_error = change_();
            change_ = nullptr;
        }
        WalkLog::area_header(offset, record, header);
    }

    std::error_code change_error;

  private:
    std::function<std::error_code()> change_;
};

// A processor that rewrites its statistics file while a run reads it: the
// walk ends as for a file of the new length, at the piece the cut falls in,
// with every record before it met and no read error.
TEST(WalkRecords, FileCutWhileWalkedStopsWhereItNowEnds) {
    const Bytes& bytes = testing::file_past_the_read_buffer();
    const std::size_t length = 300'000;  // 2 bytes into FULL's node record 18,748
    ASSERT_GT(length, ByteSource::buffer_size);
    const testing::ScratchFile scratch(std::string(bytes.begin(), bytes.end()));
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    ReadBuffer buffer;
    ByteSource source(file.get(), buffer, scratch.path());
    ChangeAtFirstArea walk([&] {
        std::error_code error;
        std::filesystem::resize_file(scratch.path(), length, error);
        return error;
    });
    const WalkOutcome outcome = walk_records(source, walk);
    if (walk.change_error) GTEST_SKIP() << "this system will not cut an open file";

    const Lines& lines = walk.lines();
    const Lines expected = walk_log(cut(bytes, length));
    EXPECT_TRUE(lines == expected);
    EXPECT_FALSE(outcome.whole());
    EXPECT_EQ(outcome.damage->offset, 46u + 18'747u * 16u);
    EXPECT_EQ(outcome.damage->kind, StatDamage::Kind::short_piece);
}

class ChangedWhileWalked : public ::testing::TestWithParam<testing::ChangeCase> {};

// A file cut to a record boundary (one already read, or a later one), grown
// by whole records, rewritten in place or replaced under its name between
// two reads ends where its bytes end, as any file does, but not as a whole
// file: every record met is walked, and the walk ends damaged, saying how
// the file changed.
TEST_P(ChangedWhileWalked, EndsDamagedWhereItsBytesEnd) {
    const testing::StatFileChange change = GetParam().change;
    const Bytes before = testing::changing_stat_file();
    const testing::ScratchFile scratch(std::string(before.begin(), before.end()));
    const FileHandle file = open_for_reading(scratch.path());
    ASSERT_TRUE(file);
    ReadBuffer buffer;
    ByteSource source(file.get(), buffer, scratch.path());
    ChangeAtFirstArea walk([&] { return testing::make_change(change, scratch.path()); });
    const WalkOutcome outcome = walk_records(source, walk);
    if (walk.change_error) {
        GTEST_SKIP() << "this system will not change an open file so: "
                     << walk.change_error.message();
    }

    const Bytes met = testing::bytes_met(change, true);
    Lines expected = walk_log(met);
    ASSERT_EQ(expected.back(), "end @" + std::to_string(met.size()));
    expected.back() =
        "changed @" + std::to_string(met.size()) + ": " + testing::change_description(change);
    EXPECT_TRUE(walk.lines() == expected) << walk.lines().back();
    ASSERT_FALSE(outcome.whole());
    EXPECT_EQ(outcome.damage->kind, StatDamage::Kind::changed);
    EXPECT_EQ(outcome.damage->offset, met.size());
    EXPECT_EQ(outcome.area_blocks,
              static_cast<std::uint64_t>(std::ranges::count(expected, "block end")));
}

INSTANTIATE_TEST_SUITE_P(WalkRecords, ChangedWhileWalked,
                         ::testing::ValuesIn(testing::every_stat_file_change),
                         [](const auto& test) { return std::string(test.param.name); });

// A read that fails ends the walk with the system's reason, not as the end
// of the file.
TEST(WalkRecords, ReadErrorEndsTheWalkWithItsReason) {
    const Bytes& bytes = testing::file_past_the_read_buffer();
    const testing::ScratchFile scratch(std::string(bytes.begin(), bytes.begin() + 100));
    const FileHandle file = testing::stream_whose_reads_fail(scratch.path());
    if (!file) GTEST_SKIP() << "this C library reads a stream opened for writing as empty";
    ReadBuffer buffer;
    ByteSource source(file.get(), buffer, scratch.path());
    testing::WalkLog log;
    const WalkOutcome outcome = walk_records(source, log);

    EXPECT_TRUE(log.lines() == Lines{"read failed @0"});
    EXPECT_FALSE(outcome.whole());
    EXPECT_EQ(outcome.damage->offset, 0u);
    EXPECT_EQ(outcome.damage->kind, StatDamage::Kind::read_error);

    // Described by the error kept at the failure, whatever errno says since.
    const int kept = source.read_error();
    ASSERT_NE(kept, ENOSPC);
    errno = ENOSPC;
    EXPECT_EQ(source.read_error(), kept);
    EXPECT_EQ(outcome.damage->error, kept);
    EXPECT_EQ(describe(*outcome.damage), std::string("reading failed: ") + std::strerror(kept));
}

}  // namespace
}  // namespace tarnwick
