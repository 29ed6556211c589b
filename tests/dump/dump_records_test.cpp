/*
 * Feeds statistics files built in memory to dump_records and checks two results together: the text
 * listing and the damage that ended the walk, if there was any. The dump helper gathers both into
 * one Dumped value, so a test can compare the offset printed in the listing with the offset in the
 * damage. A fixed sample file gives the expected listing, and the same sample is then cut at
 * successive lengths. A table of damaged inputs covers the wording of the descriptions.
 */
#include "dump/dump_records.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "capture.hpp"
#include "stat_writer.hpp"

namespace tarnwick::dump {
namespace {

using testing::address;
using testing::capture;
using testing::StatWriter;

struct Dumped {
    std::string listing;
    std::optional<StatDamage> problem;
};

// The walk runs inside the capture callback, which stores the damage through a reference while the
// listing comes back as capture's return value.
Dumped dump(const std::vector<std::uint8_t>& bytes) {
    Dumped result;
    result.listing = capture([&](std::FILE* out) {
        ByteSource source(bytes);
        result.problem = dump_records(source, out).damage;
    });
    return result;
}

// Two area blocks around a record of another type: offsets 0, 78, 88, 134.
std::vector<std::uint8_t> sample_file() {
    // The length 74 is the 42-byte area header plus two 16-byte nodes. With the 4-byte record
    // header the block ends at 78; the other record adds 4 + 6 and ends at 88, and the last block
    // adds 4 + 42 and ends at 134.
    return StatWriter()
        .area_with_length(74, "TECH.TALK", 20, 400)
        .node(address("9:901/7.1"), 7, 100)
        .node(address("9:901/3"), 20, 450)
        .other(5, 6)
        .area("SWAP.SHOP", 10, 200, 1)
        .bytes();
}

// Offsets are hexadecimal: 2e is 46, the first node after 4 + 42 bytes, and 86 is 134, the file's
// size. A change to sample_file must be carried over here and into the offsets of the truncation
// test.
const char* const sample_listing =
    "00000000  area \"TECH.TALK\" type=0 msgs_in=20 bytes_in=400 node_count=2 record_length=74\n"
    "0000002e    node 9:901/7.1 msgs_out=7 bytes_out=100\n"
    "0000003e    node 9:901/3 msgs_out=20 bytes_out=450\n"
    "0000004e  other record_type=5 record_length=6 (skipped)\n"
    "00000058  area \"SWAP.SHOP\" type=1 (pass-through) msgs_in=10 bytes_in=200 node_count=0 "
    "record_length=42\n"
    "00000086  end\n";

TEST(DumpRecords, ListsEveryRecordOfAWholeFile) {
    const Dumped dumped = dump(sample_file());
    EXPECT_EQ(dumped.listing, sample_listing);
    EXPECT_FALSE(dumped.problem);
}

TEST(DumpRecords, EmptyFileIsWhole) {
    const Dumped dumped = dump({});
    EXPECT_EQ(dumped.listing, "00000000  end\n");
    EXPECT_FALSE(dumped.problem);
}

// Cut at every length, the file is whole only at a record boundary; anywhere
// else the listing is the whole file's up to the cut record, then the error.
TEST(DumpRecords, EveryTruncatedLengthIsReportedWhereTheRecordStarts) {
    const auto full = sample_file();
    const std::set<std::size_t> boundaries = {0, 78, 88, 134};
    // A piece is a record header, an area header, a node or another record's body, since damage is
    // placed at the piece that could not be read, not at its enclosing record.
    const std::vector<std::size_t> starts = {0, 4, 46, 62, 78, 82, 88, 92};  // record pieces
    const std::string whole = dump(full).listing;
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        const Dumped cut = dump({full.begin(), full.begin() + static_cast<long>(length)});
        if (boundaries.contains(length)) {
            EXPECT_FALSE(cut.problem);
            continue;
        }
        ASSERT_TRUE(cut.problem);
        std::size_t start = 0;
        for (std::size_t s : starts) {
            // Equality counts: a file of 46 bytes ends just where the first node should begin, so
            // the error is at 46 with none of its bytes present. At length 70 the last start
            // reached is 62.
            if (s <= length) start = s;
        }
        EXPECT_EQ(cut.problem->offset, start);
        const std::size_t last_line = cut.listing.rfind("error: ", cut.listing.size());
        ASSERT_NE(last_line, std::string::npos);
        // The 10 characters dropped are the eight hex digits and two spaces ahead of "error: ",
        // which leaves only the lines before the error line.
        const std::string before = cut.listing.substr(0, last_line - 10);
        EXPECT_EQ(whole.substr(0, before.size()), before);
    }
}

struct ProblemCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::uint64_t offset;
    const char* what;

    friend void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.what; }
};

// The length must not exceed the size, because resize would then append zero bytes instead of
// cutting.
std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

class DumpProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(DumpProblems, NamesOffsetAndWhatWasWrong) {
    const ProblemCase& c = GetParam();
    const Dumped dumped = dump(c.bytes);
    // Stops the test here when no damage was found, as the lines below dereference the optional.
    ASSERT_TRUE(dumped.problem);
    EXPECT_EQ(dumped.problem->offset, c.offset);
    EXPECT_EQ(describe(*dumped.problem), c.what);
    char line[200];
    std::snprintf(line, sizeof line, "%08llx  error: %s\n",
                  static_cast<unsigned long long>(c.offset), c.what);
    EXPECT_TRUE(dumped.listing.ends_with(line)) << dumped.listing;
}

// Each offset is where the short piece starts, and the byte count is what remains from there: a
// cut at 70 leaves 70 - 62 = 8 bytes of the second node.
INSTANTIATE_TEST_SUITE_P(
    Cases, DumpProblems,
    ::testing::Values(
        ProblemCase{"short_record_header", {2, 0}, 0, "record header is short: 2 of 4 bytes"},
        ProblemCase{"short_area_header", cut(StatWriter().area("A", 1, 1).bytes(), 20), 4,
                    "area header is short: 16 of 42 bytes"},
        ProblemCase{"short_node_record",
                    cut(StatWriter()
                            .area("A", 1, 1)
                            .node(address("1:2/3"), 1, 1)
                            .node(address("1:2/4"), 1, 1)
                            .bytes(),
                        70),
                    62, "node record 2 of 2 is short: 8 of 16 bytes"},
        ProblemCase{"node_count_beyond_the_file",
                    StatWriter().area("A", 1, 1, 0, 65535).node(address("1:2/3"), 1, 1).bytes(), 62,
                    "node record 2 of 65535 is short: 0 of 16 bytes"},
        ProblemCase{"other_record_past_the_end", StatWriter().other(7, 10, 3).bytes(), 4,
                    "record of type 7 claims 10 bytes, only 3 left"}),
    [](const auto& test) { return std::string(test.param.name); });

// With no body to skip, the next record header follows at 4, and the area block's 46 bytes bring
// the end to 50, hexadecimal 32.
TEST(DumpRecords, OtherRecordOfLengthZeroIsFollowedAtOnce) {
    const Dumped dumped = dump(StatWriter().other(9, 0).area("A", 1, 2).bytes());
    EXPECT_EQ(dumped.listing,
              "00000000  other record_type=9 record_length=0 (skipped)\n"
              "00000004  area \"A\" type=0 msgs_in=1 bytes_in=2 node_count=0 record_length=42\n"
              "00000032  end\n");
    EXPECT_FALSE(dumped.problem);
}

}  // namespace
}  // namespace tarnwick::dump
