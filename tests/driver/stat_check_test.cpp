// What a check finds in the bytes of one statistics file: where a short or
// damaged file stopped and what was cut, a file without an area block, and
// the areas and nodes it saw for the filters to be matched against.
#include "driver/stat_check.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "byte_pieces.hpp"
#include "capture.hpp"
#include "stat_writer.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::StatWriter;
using Bytes = std::vector<std::uint8_t>;

using testing::cut;
using testing::operator+;

// The findings of checking `bytes` as a.dat, as a check prints them.
std::string findings_of(const Bytes& bytes, SeenInStatFiles& seen) {
    // The source and the diagnostics live for one call, but `seen` belongs to the caller, so
    // several calls can add to the same areas and nodes.
    return testing::capture([&](std::FILE* stream) {
        Diagnostics diagnostics(stream);
        ByteSource source(bytes);
        check_stat_file("a.dat", source, seen, diagnostics);
    });
}

struct StatCheckRow {
    const char* name;
    Bytes file;
    std::string findings;
};

// GoogleTest prints a parameter through this when a test fails, so the message carries the row's
// name rather than a dump of its bytes.
void PrintTo(const StatCheckRow& row, std::ostream* os) { *os << row.name; }

class StatFileCheck : public ::testing::TestWithParam<StatCheckRow> {};

// The whole text is compared, so a finding too many fails as surely as a missing one; an undamaged
// file with an area must print nothing.
TEST_P(StatFileCheck, FindsWhereTheFileStoppedAndWhetherItHoldsAnArea) {
    SeenInStatFiles seen;
    EXPECT_EQ(findings_of(GetParam().file, seen), GetParam().findings);
}

// A record header of 4 bytes, an area header of 42 and two node records of 16 make 78 bytes. The
// nodes start at 46 and 62, and the cuts below rest on these offsets.
const Bytes two_nodes = StatWriter()
                            .area("A", 1, 100)
                            .node(address("1:2/3"), 1, 1)
                            .node(address("1:2/4"), 1, 1)
                            .bytes();
const std::string no_area =
    "a.dat: error: holds no area block: is it a statistics file? [no-area-block]\n";

// The offset in a finding is where the unreadable piece starts, not where the file ends: cut to 70
// bytes, the second node starts at 62 and has 8 of its 16 bytes. The record of type 5 has a whole
// header, so its offset is 4, where 3 bytes of body stand in place of the 500 claimed.
INSTANTIATE_TEST_SUITE_P(
    Files, StatFileCheck,
    ::testing::Values(
        StatCheckRow{"Whole", two_nodes, ""}, StatCheckRow{"Empty", {}, no_area},
        StatCheckRow{"OnlyOtherRecords", StatWriter().other(7, 3).other(9, 0).bytes(), no_area},
        StatCheckRow{"NodeRecordCut", cut(two_nodes, 70),
                     "a.dat: error: at byte 62: node record 2 of 2 is short, 8 of 16 bytes; "
                     "reading stopped there, and the block's remaining node records and its "
                     "added-node credit are lost [stat-file-cut]\n"},
        StatCheckRow{"AreaHeaderCut", cut(two_nodes, 20),
                     "a.dat: error: at byte 4: area header is short, 16 of 42 bytes; reading "
                     "stopped there [stat-file-cut]\n" +
                         no_area},
        StatCheckRow{"RecordHeaderCut", two_nodes + Bytes{2, 0},
                     "a.dat: error: at byte 78: record header is short, 2 of 4 bytes; reading "
                     "stopped there [stat-file-cut]\n"},
        StatCheckRow{"OtherRecordPastTheEnd", StatWriter().other(5, 500, 3).bytes(),
                     "a.dat: error: at byte 4: record of type 5 claims 500 bytes, only 3 left; "
                     "reading stopped there [stat-file-cut]\n" +
                         no_area}),
    [](const auto& test) { return std::string(test.param.name); });

// Both files are checked into one `seen`, so the sets must hold the finds of both. Folding raises
// ASCII letters and leaves the byte e4 as it is, and an address with .5 is a node apart from the
// same one without it.
TEST(StatFileCheck, GathersAreaNamesFoldedAndNodeAddresses) {
    SeenInStatFiles seen;
    findings_of(StatWriter().area("Net_Dev", 1, 1).node(address("2:292/1"), 1, 1).bytes(), seen);
    findings_of(StatWriter().area("\xe4rger", 1, 1).node(address("2:292/1.5"), 1, 1).bytes(), seen);
    EXPECT_EQ(seen.areas, (std::unordered_set<std::string>{"NET_DEV", "\xe4RGER"}));
    EXPECT_EQ(seen.nodes, (std::unordered_set<std::uint64_t>{address_key(address("2:292/1")),
                                                             address_key(address("2:292/1.5"))}));
}

}  // namespace
}  // namespace tarnwick
