/*
 * Builds small traffic files in memory, runs them through `read_stat_file`, and compares the
 * resulting tables with a text written out by hand or with tables built another way. Bytes come
 * from `StatWriter` or from cutting its output short, and go in through a `ByteSource` over memory
 * or over a temporary file with a `ReadBuffer`. `tables_text` turns the tables into one string
 * with the newest areas and nodes first, so most tests check merging, counts and creation order in
 * a single comparison. Reading adds to the tables it is given, and several tests rely on that by
 * reading more than one file into the same tables. Byte counts in the expected texts are in
 * hundreds, rounded down for each record.
 */
#include "intake/stat_file.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "file_past_the_read_buffer.hpp"
#include "stat_writer.hpp"
#include "tables_text.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::StatWriter;
using testing::tables_text;

using Bytes = std::vector<std::uint8_t>;

// The source is a view of `bytes` and copies nothing, so the vector has to stay alive and
// unchanged until the read returns. Counts are added to whatever `tables` already holds.
void read_from_memory(const Bytes& bytes, TrafficTables& tables, const Settings& settings) {
    ByteSource source{std::span<const std::uint8_t>(bytes)};
    read_stat_file(source, tables, settings);
}

// As the driver reads: a file on disk, opened as raw bytes, read through the
// run's one buffer.
void read_from_file(const Bytes& bytes, TrafficTables& tables, const Settings& settings,
                    ReadBuffer& buffer) {
    // Unique: test binaries of several build directories may run at once.
    const std::string path = ::testing::TempDir() + "tarnwick_stat_file_test_" +
                             std::to_string(std::random_device{}()) + ".dat";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    // A failed ASSERT returns from this helper and not from the test that called it, so the caller
    // goes on and compares its tables as they then stand. GoogleTest allows ASSERT only in
    // functions returning void, which is why the tables come back through a parameter.
    ASSERT_NE(out, nullptr);
    // An empty vector may have a null `data()`, so nothing is written for it; the `fopen` above
    // has already created the file with length 0, which is the case to be read.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), out);
    // Closing flushes what stdio still holds, so it has to come before the file is opened again
    // for reading. Its result also reports a write that failed late.
    ASSERT_EQ(std::fclose(out), 0);
    std::FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    ByteSource source(in, buffer, path.c_str());
    read_stat_file(source, tables, settings);
    // The helper opened `in` and closes it here, after the last use of `source`, which must not be
    // read from beyond this point. The file is removed after it is closed because some platforms
    // refuse to delete an open one.
    std::fclose(in);
    std::remove(path.c_str());
}

// Gives each file a buffer of its own, for tests in which nothing may carry over from an earlier
// read. Tests about sharing a buffer call the overload above.
void read_from_file(const Bytes& bytes, TrafficTables& tables, const Settings& settings) {
    ReadBuffer buffer;
    read_from_file(bytes, tables, settings, buffer);
}

// Starts from empty tables, so the text shows this one file alone. The default settings add no
// node and ignore none.
std::string read_text(const Bytes& bytes, const Settings& settings = {}) {
    TrafficTables tables;
    read_from_memory(bytes, tables, settings);
    return tables_text(tables);
}

Settings adding(const char* added_node) {
    Settings settings;
    settings.set_added_node(address(added_node));
    return settings;
}

// `count` must not exceed the size of the written file: `resize` would then append zero bytes
// instead of cutting, and the reader would be given a longer file, not a short one.
Bytes first_bytes(const StatWriter& writer, std::size_t count) {
    Bytes bytes = writer.bytes();
    bytes.resize(count);
    return bytes;
}

// `Bytes` is an alias of a std type, so argument-dependent lookup does not search this namespace;
// the operator is found because its uses are inside the namespace too. The left operand is taken
// by value and extended, leaving the caller's vector as it was.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Names each case of a parameterised suite after its `name` field.
constexpr auto case_name = [](const auto& param_info) {
    // GoogleTest builds the test's full name from this, so names must be unique within a suite and
    // made of letters and digits.
    return std::string(param_info.param.name);
};

struct FileCase {
    const char* name;
    Bytes file;
    std::string expected;
};

// GoogleTest finds this through the namespace of `FileCase`, so it has to stay in the same
// namespace as the type. Without it a failure would print the case's contents, file bytes
// included.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

// Every case adds the node 9:9/9, so a block read to its end shows its credit.
class OddFiles : public ::testing::TestWithParam<FileCase> {};

// The added node is credited with the area's inbound counts once the announced node records have
// been read. A text without 9:9/9 therefore means that the reader stopped inside the block.
TEST_P(OddFiles, KeepWhatWasReadAndStop) {
    EXPECT_EQ(read_text(GetParam().file, adding("9:9/9")), GetParam().expected);
}

// This file is 62 bytes long: a record header of 4, an area header of 42 and one node record of
// 16. The cases below that cut or hide blocks depend on these sizes.
const StatWriter area_a = StatWriter().area("A", 1, 100).node(address("1:1/1"), 1, 100);
const std::string area_a_text = "A 1/1 t0: 9:9/9 1/1, 1:1/1 1/1\ntotals: 9:9/9 1:1/1";

// Lengths are chosen to end one byte short of a piece: 3 bytes of a 4-byte record header, 41 of a
// 42-byte area header, 15 of a 16-byte node record. In OtherTypeHidesAnAreaBlock a record
// announces 62 bytes but brings none, so skipping it swallows the first copy of `area_a` and the
// second is counted, giving 1/1 and not 2/2. AreaRecordLengthIgnored gives area records the
// lengths 9999 and 0, and both blocks are still read whole, since the node count decides where a
// block ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddFiles,
    ::testing::Values(
        FileCase{"EmptyFile", {}, "totals:"},
        FileCase{"ShortRecordHeader", area_a.bytes() + Bytes{2, 0, 0}, area_a_text},
        FileCase{"ShortAreaHeader",
                 area_a.bytes() + first_bytes(StatWriter().area("B", 5, 500), 4 + 41), area_a_text},
        FileCase{"ShortNodeRecord",
                 first_bytes(StatWriter()
                                 .area("A", 5, 500, 0, 3)
                                 .node(address("1:1/1"), 2, 200)
                                 .node(address("1:1/2"), 3, 300),
                             4 + 42 + 16 + 15),
                 "A 5/5 t0: 1:1/1 2/2\ntotals: 1:1/1"},
        FileCase{"NodeRecordsMissing",
                 StatWriter().area("A", 5, 500, 0, 2).node(address("1:1/1"), 2, 200).bytes(),
                 "A 5/5 t0: 1:1/1 2/2\ntotals: 1:1/1"},
        FileCase{"OtherTypesOnly",
                 StatWriter().other(1, 10).other(3, 0).other(65535, 7).other(0, 2).bytes(),
                 "totals:"},
        FileCase{"OtherTypeOfLengthZero", StatWriter().other(7, 0).bytes() + area_a.bytes(),
                 area_a_text},
        FileCase{"OtherTypeHidesAnAreaBlock",
                 StatWriter().other(3, 62, 0).bytes() + area_a.bytes() + area_a.bytes(),
                 area_a_text},
        FileCase{"OtherTypePastTheEnd",
                 area_a.bytes() + StatWriter().other(5, 500, 0).bytes() +
                     StatWriter().area("HIDDEN", 7, 700).bytes(),
                 area_a_text},
        FileCase{"AreaRecordLengthIgnored",
                 StatWriter()
                     .area_with_length(9999, "A", 1, 100)
                     .node(address("1:1/1"), 1, 100)
                     .area_with_length(0, "B", 2, 200)
                     .node(address("1:1/2"), 2, 200)
                     .bytes(),
                 "B 2/2 t0: 9:9/9 2/2, 1:1/2 2/2\nA 1/1 t0: 9:9/9 1/1, 1:1/1 1/1\n"
                 "totals: 1:1/2 9:9/9 1:1/1"}),
    case_name);

// A small file of several records, cut at every length. Each entry is the
// offset at which one more piece of it is complete and what is known then.
struct Piece {
    // Offset just past the piece, counted from the start of the file. At any length from here up
    // to the next entry's `end`, the tables must read as `tables`.
    std::size_t end;
    const char* tables;
};

// The offsets below follow from these records: 4 + 3 bytes for the first, 46 for each area header
// and 16 for each node. ECHO's header thus ends at 7 + 46 = 53 and its nodes at 69 and 85.
const StatWriter several_records = StatWriter()
                                       .other(7, 3)
                                       .area("ECHO", 10, 1000)
                                       .node(address("1:1/1"), 3, 300)
                                       .node(address("1:1/2.5"), 4, 400)
                                       .area("PASS", 5, 500, 1)
                                       .node(address("1:1/1"), 5, 500)
                                       .area("EMPTY", 2, 200);

// Entries must be in ascending order of `end` and begin at 0, because `expected_at` keeps the last
// one that fits. ECHO's credit for 9:9/9 appears at 85 together with its second node, as the block
// is complete there. PASS has type 1 and gets no credit, while EMPTY announces no nodes and is
// credited as soon as its header ends at 193.
const std::vector<Piece> several_records_pieces = {
    {0, "totals:"},
    {53, "ECHO 10/10 t0:\ntotals:"},
    {69, "ECHO 10/10 t0: 1:1/1 3/3\ntotals: 1:1/1"},
    {85, "ECHO 10/10 t0: 9:9/9 10/10, 1:1/2.5 4/4, 1:1/1 3/3\ntotals: 9:9/9 1:1/2.5 1:1/1"},
    {131,
     "PASS 5/5 t1:\nECHO 10/10 t0: 9:9/9 10/10, 1:1/2.5 4/4, 1:1/1 3/3\n"
     "totals: 9:9/9 1:1/2.5 1:1/1"},
    {147,
     "PASS 5/5 t1: 1:1/1 5/5\nECHO 10/10 t0: 9:9/9 10/10, 1:1/2.5 4/4, 1:1/1 3/3\n"
     "totals: 9:9/9 1:1/2.5 1:1/1"},
    {193,
     "EMPTY 2/2 t0: 9:9/9 2/2\nPASS 5/5 t1: 1:1/1 5/5\n"
     "ECHO 10/10 t0: 9:9/9 10/10, 1:1/2.5 4/4, 1:1/1 3/3\n"
     "totals: 9:9/9 1:1/2.5 1:1/1"},
};

std::string expected_at(std::size_t length) {
    std::string expected;
    for (const Piece& piece : several_records_pieces) {
        // There is no early exit: a later piece overwrites an earlier one. For length 80 the
        // entries 0, 53 and 69 fit, so the text of 69 stays and the 11 bytes of the next node
        // record must leave no trace.
        if (piece.end <= length) expected = piece.tables;
    }
    return expected;
}

TEST(ReadStatFile, CutAtEveryLengthKeepsEveryCompletePiece) {
    const Bytes whole = several_records.bytes();
    // Ties the offsets written by hand to the bytes the writer really makes. If a record is added
    // to the file without its entry, the test stops here instead of failing at many lengths.
    ASSERT_EQ(whole.size(), several_records_pieces.back().end);
    // Both ends are included: length 0 is the empty file and length 193 the whole one. Each length
    // is read from memory and from disk into fresh tables, so a difference between the two sources
    // shows at the exact byte.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        TrafficTables from_memory;
        read_from_memory(cut, from_memory, adding("9:9/9"));
        EXPECT_EQ(tables_text(from_memory), expected_at(length)) << "memory, length " << length;
        TrafficTables from_file;
        read_from_file(cut, from_file, adding("9:9/9"));
        EXPECT_EQ(tables_text(from_file), expected_at(length)) << "file, length " << length;
    }
}

// Larger than the reader's buffer: records, skips and a 65535-node block
// straddle refills, and the file source must see what memory sees.
TEST(ReadStatFile, FileSourceAgreesWithMemoryAcrossBufferRefills) {
    const Bytes& bytes = testing::file_past_the_read_buffer();
    // Makes sure that the file really forces several refills. Should the buffer grow past a
    // quarter of the file, this fails rather than letting the test pass without crossing enough
    // refills.
    ASSERT_GT(bytes.size(), 4 * ByteSource::buffer_size);

    TrafficTables from_memory;
    read_from_memory(bytes, from_memory, adding("9:9/9"));
    TrafficTables from_file;
    read_from_file(bytes, from_file, adding("9:9/9"));
    const std::string text = tables_text(from_file);
    // Compared inside EXPECT_TRUE, so a mismatch reports a failed condition and does not print two
    // texts with tens of thousands of nodes.
    EXPECT_TRUE(text == tables_text(from_memory));
    EXPECT_EQ(text.substr(0, text.find('\n')), "SMALL 18/18 t0: 9:9/9 15/15, 2:2/2 5/5");
    for (const AreaEntry& area : from_file.areas()) {
        if (area.name == "FULL") {
            // The 65535 node records plus the added node, which is one more than a 16-bit count
            // can hold.
            EXPECT_EQ(area.nodes.size(), 65536u);
        }
    }
}

// A run reads every file through one buffer: nothing one file left in it
// may show in the next, whether that file was longer than the buffer, cut
// short, empty or skipped past its end.
TEST(ReadStatFile, ManyFilesThroughOneBufferReadAsEachAlone) {
    StatWriter big;
    big.area("BIG", 1, 100);
    // 20000 records of 16 bytes make 320000 bytes after the headers. The last address, 1:1/19999,
    // is the newest one from the records, so it comes right after the added node in the text
    // checked at the end.
    for (std::uint16_t i = 0; i < 20000; ++i) big.node({1, 1, i, 0}, 1, 100);
    // The order matters: the file longer than the buffer comes first and leaves it full, and each
    // short, empty or skipping file is followed by one that would show stale bytes as extra
    // records or counts. The skipping record announces 500 bytes and brings 10.
    const std::vector<Bytes> files = {
        big.bytes(),
        first_bytes(StatWriter()
                        .area("CUT", 5, 500, 0, 3)
                        .node(address("1:1/1"), 2, 200)
                        .node(address("1:1/2"), 3, 300),
                    4 + 42 + 16 + 15),
        {},
        StatWriter().other(5, 500, 10).bytes(),
        several_records.bytes(),
        Bytes{2, 0, 0},
        area_a.bytes(),
        first_bytes(several_records, 100),
    };
    ASSERT_GT(files.front().size(), ByteSource::buffer_size);

    TrafficTables through_one_buffer;
    TrafficTables from_memory;
    ReadBuffer buffer;
    for (const Bytes& file : files) {
        // Both tables collect all the files, so one comparison after the loop covers every read.
        // The last file repeats the first 100 bytes of `several_records`, which adds ECHO's counts
        // a second time.
        read_from_file(file, through_one_buffer, adding("9:9/9"), buffer);
        read_from_memory(file, from_memory, adding("9:9/9"));
    }
    const std::string text = tables_text(through_one_buffer);
    EXPECT_TRUE(text == tables_text(from_memory));
    // Spells out the two oldest areas, so the test does not rest on the two sources agreeing with
    // each other alone. CUT has no 9:9/9 because its third announced node never came.
    EXPECT_NE(text.find("\nCUT 5/5 t0: 1:1/1 2/2\nBIG 1/1 t0: 9:9/9 1/1, 1:1/19999 1/1, "),
              std::string::npos);
}

struct SettingsCase {
    const char* name;
    Settings settings;
    std::string expected;
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

// Ignores the address 1:1/5 itself; its point 1:1/5.1 is a different address and still counts.
// `hub_areas` names the areas in which ignored nodes are counted after all, and `hub_all` makes
// that hold for every area.
Settings ignoring_1_1_5(std::initializer_list<const char*> hub_areas, bool hub_all = false) {
    Settings settings;
    settings.add_ignored_node(address("1:1/5"));
    for (const char* name : hub_areas) settings.add_hub_area(name);
    if (hub_all) settings.hub_all_areas();
    return settings;
}

Settings ignoring_the_added_node() {
    Settings settings = ignoring_1_1_5({});
    // The same address is now both ignored and added, which tells the two rules apart: its own
    // records are dropped, but the credit from the area's inbound traffic still reaches it.
    settings.set_added_node(address("1:1/5"));
    return settings;
}

class IgnoredNodes : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(IgnoredNodes, CountOnlyInHubAreas) {
    // The counts 1, 2 and 3 differ from each other and from the area's 9, so the expected text
    // shows which record or credit a figure came from.
    const Bytes file = StatWriter()
                           .area("Hub.Echo", 9, 900)
                           .node(address("1:1/5"), 1, 100)
                           .node(address("1:1/5.1"), 2, 200)
                           .node(address("1:1/6"), 3, 300)
                           .bytes();
    EXPECT_EQ(read_text(file, GetParam().settings), GetParam().expected);
}

const std::string all_nodes_text =
    "Hub.Echo 9/9 t0: 1:1/6 3/3, 1:1/5.1 2/2, 1:1/5 1/1\ntotals: 1:1/6 1:1/5.1 1:1/5";
const std::string without_1_1_5_text =
    "Hub.Echo 9/9 t0: 1:1/6 3/3, 1:1/5.1 2/2\ntotals: 1:1/6 1:1/5.1";

// Hub names match whole and without regard to letter case: HUB.ECHO matches Hub.Echo, HUB.ECH does
// not. In the last case 1:1/5 shows 9/9 and not 10/10, because its record of 1/1 is ignored and
// the credit of 9/9 alone is added. It is listed first because the credit creates it after the
// other nodes.
INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoredNodes,
    ::testing::Values(SettingsCase{"NoHubArea", ignoring_1_1_5({}), without_1_1_5_text},
                      SettingsCase{"OtherHubArea", ignoring_1_1_5({"HUB.ECH"}), without_1_1_5_text},
                      SettingsCase{"NamedHubArea", ignoring_1_1_5({"OTHER", "HUB.ECHO"}),
                                   all_nodes_text},
                      SettingsCase{"AllHubAreas", ignoring_1_1_5({}, true), all_nodes_text},
                      SettingsCase{"AddedNodeIsNeverIgnored", ignoring_the_added_node(),
                                   "Hub.Echo 9/9 t0: 1:1/5 9/9, 1:1/6 3/3, 1:1/5.1 2/2\n"
                                   "totals: 1:1/5 1:1/6 1:1/5.1"}),
    case_name);

struct AddedNodeCase {
    const char* name;
    const char* added_node;
    // Kept as a writer and turned into bytes when the test runs, so each case can be written as a
    // chain of calls.
    StatWriter file;
    std::string expected;
};

void PrintTo(const AddedNodeCase& c, std::ostream* out) { *out << c.name; }

class AddedNode : public ::testing::TestWithParam<AddedNodeCase> {};

TEST_P(AddedNode, IsCreditedWithTheInboundTrafficOfOrdinaryAreas) {
    EXPECT_EQ(read_text(GetParam().file.bytes(), adding(GetParam().added_node)),
              GetParam().expected);
}

// Whether credit is given is decided block by block, not from the type the area ends up with. Type
// 1 with 10 messages followed by type 0 with 3 leaves the area at 13/13 but credits 3/3, and the
// reverse order credits 3/3 as well although the area then shows t1. In AlsoInTheRecords the
// credit joins the node already read: 2 + 5 messages and 2 + 5 hundreds make 7/7, and the node
// keeps its older place.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddedNode,
    ::testing::Values(
        AddedNodeCase{"NoNodeRecords", "9:9/9", StatWriter().area("A", 3, 399),
                      "A 3/3 t0: 9:9/9 3/3\ntotals: 9:9/9"},
        AddedNodeCase{"AnyTypeButOneIsOrdinary", "9:9/9", StatWriter().area("A", 3, 300, 2),
                      "A 3/3 t2: 9:9/9 3/3\ntotals: 9:9/9"},
        AddedNodeCase{"PassThrough", "9:9/9",
                      StatWriter().area("A", 3, 300, 1).node(address("1:1/1"), 1, 100),
                      "A 3/3 t1: 1:1/1 1/1\ntotals: 1:1/1"},
        AddedNodeCase{"ZoneZeroAddsNothing", "0:9/9",
                      StatWriter().area("A", 3, 300).node(address("1:1/1"), 1, 100),
                      "A 3/3 t0: 1:1/1 1/1\ntotals: 1:1/1"},
        AddedNodeCase{"AlsoInTheRecords", "9:9/9",
                      StatWriter()
                          .area("A", 5, 500)
                          .node(address("9:9/9"), 2, 250)
                          .node(address("1:1/1"), 1, 100),
                      "A 5/5 t0: 1:1/1 1/1, 9:9/9 7/7\ntotals: 1:1/1 9:9/9"},
        AddedNodeCase{"PassThroughThenOrdinary", "9:9/9",
                      StatWriter().area("A", 10, 1000, 1).area("a", 3, 300, 0),
                      "A 13/13 t0: 9:9/9 3/3\ntotals: 9:9/9"},
        AddedNodeCase{"OrdinaryThenPassThrough", "9:9/9",
                      StatWriter().area("A", 3, 300, 0).area("a", 10, 1000, 1),
                      "A 13/13 t1: 9:9/9 3/3\ntotals: 9:9/9"}),
    case_name);

// Rounding happens before adding. The area's 250 bytes count as 2 in each of two reads, giving 4
// where 500 bytes together would give 5. Node 1:1/1 brings 150 bytes four times and ends at 4, not
// 6, and 99 bytes count as 0 while the message still counts.
TEST(ReadStatFile, EachRecordLosesItsOwnRemainderOfHundreds) {
    const Bytes file = StatWriter()
                           .area("A", 1, 250)
                           .node(address("1:1/1"), 1, 150)
                           .node(address("1:1/1"), 1, 150)
                           .node(address("1:1/2"), 1, 99)
                           .bytes();
    TrafficTables tables;
    read_from_memory(file, tables, {});
    read_from_memory(file, tables, {});
    EXPECT_EQ(tables_text(tables), "A 2/4 t0: 1:1/2 2/0, 1:1/1 4/4\ntotals: 1:1/2 1:1/1");
}

// An area past its direct search (more than 16 nodes) read in its usual
// order, then in long blocks out of order: old and new addresses mixed, some
// met twice, next to each other or far apart, also a new one. However the
// reader groups the records, the tables must be those of adding each record
// in turn; an ignored address is left out wherever it falls.
class RecordsOutOfOrder : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(RecordsOutOfOrder, AddUpAsRecordsAddedOneByOne) {
    const Settings& settings = GetParam().settings;
    // A fixed seed starts the generator the same way on each run, so a failure can be repeated.
    // The writer and the expected tables use the same blocks, so the result does not depend on
    // which numbers are drawn.
    std::mt19937 random(20261217);
    std::vector<std::vector<NodeAddress>> blocks(1);
    // Forty nodes in rising order bring the area past 16 before any block comes out of order.
    for (std::uint16_t n = 1; n <= 40; ++n) blocks[0].push_back({1, 1, n, 0});
    for (int b = 0; b < 3; ++b) {
        std::vector<NodeAddress>& block = blocks.emplace_back();
        // The ranges are 1 to 60, 1 to 80 and 1 to 100. Numbers above 40 are not in the first
        // block, so each later block can mix known addresses with new ones.
        std::uniform_int_distribution<std::uint16_t> pick(1,
                                                          static_cast<std::uint16_t>(60 + b * 20));
        for (int i = 0; i < 150; ++i) block.push_back({1, 1, pick(random), 0});
        block[33] = block[32];  // twice in a row
        block[100] = block[1];  // twice, far apart
    }

    StatWriter writer;
    TrafficTables expected;
    for (const auto& block : blocks) {
        writer.area("BIG", 1, 100);
        TrafficTables::AreaCursor area_cursor = expected.find_or_add_area("BIG");
        AreaEntry& area = area_cursor.entry();
        area.msgs_in += 1;
        area.bytes_in += 1;
        // Counts start at 1 in each block and rise with each record, so within a block no two
        // records carry the same figures. A count credited to the wrong node changes the text.
        std::uint32_t msgs = 1;
        for (const NodeAddress& node : block) {
            writer.node(node, msgs, msgs * 100);
            // The writer gets every node, ignored or not, and the expected tables skip the ignored
            // ones. Adding `msgs` as the byte count matches the `msgs * 100` bytes written.
            if (!settings.is_node_ignored(node)) area_cursor.add(node, msgs, msgs);
            ++msgs;
        }
    }
    TrafficTables tables;
    read_from_memory(writer.bytes(), tables, settings);
    EXPECT_EQ(tables_text(tables), tables_text(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordsOutOfOrder,
                         ::testing::Values(SettingsCase{"NoneIgnored", {}, ""},
                                           SettingsCase{"OneIgnored", ignoring_1_1_5({}), ""}),
                         case_name);

// The 30-character name shows that the field needs no zero byte at its end, and a second one
// differing in its last character stays an area of its own, so that last byte counts. The
// string_view is given its length of 5 because a plain literal would already end at the zero byte,
// before the writer saw CD. An empty name is an area like any other, and bytes above 127 come
// through unchanged.
TEST(ReadStatFile, NameFieldIsTakenUpToItsFirstZeroByte) {
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    const Bytes file = StatWriter()
                           .area(thirty, 1, 0)
                           .area("", 2, 0)
                           .area(std::string_view("AB\0CD", 5), 3, 0)
                           .area("\xFF\x80", 4, 0)
                           .area(thirty.substr(0, 29) + "4", 5, 0)
                           .bytes();
    EXPECT_EQ(read_text(file), thirty.substr(0, 29) +
                                   "4 5/0 t0:\n\xFF\x80 4/0 t0:\nAB 3/0 t0:\n 2/0 t0:\n" + thirty +
                                   " 1/0 t0:\ntotals:");
}

// The area and node counters get the same figures: 101 times 4000000000 messages is 404000000000,
// and 4294967295 bytes count as 42949672 hundreds, which 101 times gives 4337916872. Both sums are
// past the 32-bit maximum of 4294967295.
TEST(ReadStatFile, MergedCountersGoBeyond32Bits) {
    const Bytes file = StatWriter()
                           .area("BIG", 4000000000, 4294967295)
                           .node(address("1:1/1"), 4000000000, 4294967295)
                           .bytes();
    TrafficTables tables;
    for (int i = 0; i < 101; ++i) read_from_memory(file, tables, {});
    EXPECT_EQ(tables_text(tables),
              "BIG 404000000000/4337916872 t0: 1:1/1 404000000000/4337916872\ntotals: 1:1/1");
}

// A node's counts stay in its record below the largest 32-bit value and
// move to the side table when a record's counts would reach it: the sums
// come out exact on either side, for either counter. Bytes count in
// hundreds; a record carries at most 42,949,672 of them, so the byte cases
// first add 100 records of the most bytes a record holds (4,294,967,200
// hundreds, 95 below the boundary).
struct BoundaryCase {
    const char* name;
    std::uint32_t first_msgs;
    std::uint32_t last_msgs;
    // In bytes, not hundreds: after the 100 full records stand at 4294967200 hundreds, 9499 adds
    // 94 and stays just below the boundary, while 9500 adds 95 and reaches it. With 0, those
    // records are left out and the case is about messages alone.
    std::uint32_t last_bytes;
    const char* counts;  ///< of the node, messages/hundreds
};

void PrintTo(const BoundaryCase& c, std::ostream* out) { *out << c.name; }

class RecordCounts : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(RecordCounts, AreExactAtThe32BitBoundary) {
    const BoundaryCase& c = GetParam();
    StatWriter writer;
    writer.area("A", 0, 0).node(address("1:1/1"), c.first_msgs, 0);
    if (c.last_bytes != 0) {
        for (int i = 0; i < 100; ++i) writer.node(address("1:1/1"), 0, UINT32_MAX);
    }
    // The deciding record comes in a second block of the same area, so it is added to a node whose
    // counts are already in the tables.
    writer.area("A", 0, 0).node(address("1:1/1"), c.last_msgs, c.last_bytes);
    EXPECT_EQ(read_text(writer.bytes()),
              std::string("A 0/0 t0: 1:1/1 ") + c.counts + "\ntotals: 1:1/1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordCounts,
    ::testing::Values(BoundaryCase{"MessagesJustBelow", 4294967293, 1, 0, "4294967294/0"},
                      BoundaryCase{"MessagesReachIt", 4294967294, 1, 0, "4294967295/0"},
                      BoundaryCase{"MessagesPassIt", 4294967295, 4294967295, 0, "8589934590/0"},
                      BoundaryCase{"HundredsJustBelow", 0, 0, 9499, "0/4294967294"},
                      BoundaryCase{"HundredsReachIt", 0, 0, 9500, "0/4294967295"},
                      BoundaryCase{"HundredsPassIt", 0, 0, 9600, "0/4294967296"},
                      BoundaryCase{"BothReachItAtOnce", 4294967294, 1, 9500,
                                   "4294967295/4294967295"}),
    case_name);

// Room for nodes follows the records read, not the count a header announces.
TEST(ReadStatFile, ReservesNoMoreNodesThanTheFileHolds) {
    struct Case {
        std::uint16_t announced;
        std::uint16_t held;
    };
    // The first two announce the largest 16-bit count with few or no records behind it; the third
    // stops halfway through a modest block.
    for (const Case c : {Case{65535, 0}, Case{65535, 3}, Case{40, 20}}) {
        StatWriter writer;
        writer.area("SHORT", 1, 100, 0, c.announced);
        for (std::uint16_t i = 0; i < c.held; ++i) writer.node({1, 1, i, 0}, 1, 100);
        for (const bool from_file : {false, true}) {
            TrafficTables tables;
            if (from_file) {
                read_from_file(writer.bytes(), tables, {});
            } else {
                read_from_memory(writer.bytes(), tables, {});
            }
            const AreaEntry& area = *tables.areas().begin();
            EXPECT_EQ(area.nodes.size(), c.held);
            // Twice the held count leaves room for a vector that grows by doubling. With no nodes
            // held the limit is 0, so not even a small reservation made from the header would
            // pass.
            EXPECT_LE(area.nodes.capacity(), std::size_t{c.held} * 2)
                << c.announced << " announced, " << c.held << " held";
        }
    }
}

// Reaching 2^64 takes billions of records: the counters are set so that one
// small file brings each to the maximum exactly, and then one of them one
// past it.
constexpr std::uint64_t most = UINT64_MAX;
constexpr std::uint32_t most_32 = UINT32_MAX;
// The record's byte count becomes 42949672 hundreds, the same `most_32 / 100` that the function
// below subtracts; the two have to change together. The area is of the ordinary type, so the added
// node is credited with these amounts too.
const Bytes largest_counts =
    StatWriter().area("BIG", most_32, most_32).node(address("1:1/1"), most_32, most_32).bytes();

// Area BIG with node 1:1/1 and the added node 9:9/9 (credited with the area's inbound counts).
TrafficTables::AreaCursor seed_one_file_below_maximum(TrafficTables& tables) {
    TrafficTables::AreaCursor area_cursor = tables.find_or_add_area("BIG");
    AreaEntry& area = area_cursor.entry();
    // Leaves exactly the room that one reading of `largest_counts` fills, so the sum lands on the
    // maximum without passing it. The nodes below are seeded the same way; 9:9/9 comes second and
    // is therefore listed first in the expected text.
    area.msgs_in = most - most_32;
    area.bytes_in = most - most_32 / 100;
    for (const char* node : {"1:1/1", "9:9/9"}) {
        area_cursor.add(address(node), most - most_32, most - most_32 / 100);
    }
    return area_cursor;
}

struct EdgeCase {
    const char* name;
    const char* node;      ///< whose counter is one closer; none: the area's
    bool bytes;            ///< the byte counter, not the message counter
    const char* overflow;  ///< the node noted, "" for the area, null for none
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

class CountEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(CountEdges, HoldAtTheMaximumAndNoteOnlyWhatPassedIt) {
    const EdgeCase& c = GetParam();
    TrafficTables tables;
    TrafficTables::AreaCursor area_cursor = seed_one_file_below_maximum(tables);
    AreaEntry& area = area_cursor.entry();
    // The conditional picks one of two members as an lvalue, so the increment changes the area's
    // own counter. That counter then passes the maximum by one during the read while the others
    // land on it exactly.
    if (c.overflow != nullptr && c.node == nullptr) ++(c.bytes ? area.bytes_in : area.msgs_in);
    if (c.overflow != nullptr && c.node != nullptr) {
        area_cursor.add(address(c.node), c.bytes ? 0 : 1, c.bytes ? 1 : 0);
    }
    read_from_memory(largest_counts, tables, adding("9:9/9"));

    const std::string maximum = std::to_string(most);
    const std::string counts = maximum + "/" + maximum;
    // The same text holds for every case: a counter that would pass the maximum stays at it and
    // does not wrap round to 0. What tells the cases apart is the list of overflows.
    EXPECT_EQ(tables_text(tables), "BIG " + counts + " t0: 9:9/9 " + counts + ", 1:1/1 " + counts +
                                       "\ntotals: 9:9/9 1:1/1");
    std::vector<CountOverflow> expected;
    // The null test comes first because the next one reads the first character. An empty string
    // stands for the area itself, noted without an address, and any other string names the node
    // noted.
    if (c.overflow != nullptr && *c.overflow == '\0') expected.push_back({&area, std::nullopt});
    if (c.overflow != nullptr && *c.overflow != '\0')
        expected.push_back({&area, address(c.overflow)});
    EXPECT_EQ(tables.overflows(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountEdges,
                         ::testing::Values(EdgeCase{"ExactlyTheMaximum", nullptr, false, nullptr},
                                           EdgeCase{"AreaMessages", nullptr, false, ""},
                                           EdgeCase{"AreaBytes", nullptr, true, ""},
                                           EdgeCase{"NodeMessages", "1:1/1", false, "1:1/1"},
                                           EdgeCase{"NodeBytes", "1:1/1", true, "1:1/1"},
                                           EdgeCase{"AddedNodeMessages", "9:9/9", false, "9:9/9"},
                                           EdgeCase{"AddedNodeBytes", "9:9/9", true, "9:9/9"}),
                         case_name);

TEST(ReadStatFile, NotesEachOverflowedCounterOnceInTheOrderMet) {
    TrafficTables tables;
    TrafficTables::AreaCursor area_cursor = seed_one_file_below_maximum(tables);
    AreaEntry& area = area_cursor.entry();
    // The first read fills each counter exactly and notes nothing. The second pushes the message
    // and byte counters of the area and both nodes past the maximum, yet leaves one note for each
    // of the three. The third overflows them again and adds none. The order follows the reading:
    // area header, node record, then the credit at the end of the block.
    for (int i = 0; i < 3; ++i) read_from_memory(largest_counts, tables, adding("9:9/9"));
    const std::vector<CountOverflow> expected = {
        {&area, std::nullopt}, {&area, address("1:1/1")}, {&area, address("9:9/9")}};
    EXPECT_EQ(tables.overflows(), expected);
}

}  // namespace
}  // namespace tarnwick
