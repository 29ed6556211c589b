// Damage to a statistics file, as a check, a report's JSON and the dump each
// tell it: the same description of what is wrong, each with the byte offset
// placed its own way.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../tool/scratch_file.hpp"
#include "byte_pieces.hpp"
#include "capture.hpp"
#include "driver/run.hpp"
#include "dump/dump_run.hpp"
#include "stat_writer.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::capture;
using testing::cut;
using testing::operator+;
using testing::ScratchFile;
using testing::StatWriter;
using Bytes = std::vector<std::uint8_t>;

// One damaged file with what its readers are expected to say. The description carries neither
// offset nor closing words, since the readers place those differently.
struct DamageRow {
    const char* name;
    Bytes file;
    std::uint64_t offset;     ///< where reading stopped
    std::string description;  ///< the same in every reader
    bool node_record_lost;    ///< the check says what a cut node record costs
    bool holds_an_area;       ///< an area block's record header at least
};

void PrintTo(const DamageRow& row, std::ostream* os) { *os << row.name; }

const Bytes two_nodes = StatWriter()
                            .area("A", 1, 100)
                            .node(address("1:2/3"), 1, 1)
                            .node(address("1:2/4"), 1, 1)
                            .bytes();

std::string hex_offset(std::uint64_t offset) {
    // Room for the sixteen hex digits of a 64-bit value and the closing null. The width of 8 is a
    // minimum, so a larger offset just gets longer; 62 becomes 0000003e.
    char text[17];
    std::snprintf(text, sizeof text, "%08llx", static_cast<unsigned long long>(offset));
    return text;
}

// The statistics file and a configuration naming it, for the test at hand.
class Damage : public ::testing::TestWithParam<DamageRow> {
  protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam works here.
    // Members are initialised in the order of their declaration, so stat_ must stay declared above
    // config_, whose text needs its path.
    Damage()
        : stat_(std::string(GetParam().file.begin(), GetParam().file.end()), ".dat"),
          config_(std::string("statfile ") + stat_.path() + "\n", ".cfg") {}

    // Takes the options by value because the configuration's path is added after them. The path
    // pointer belongs to config_, which outlives the call.
    std::string run_tarnwick(std::vector<const char*> args, bool report) const {
        args.push_back(config_.path());
        std::string out;
        // The inner capture takes the report and the outer one the console, so a single run gives
        // both texts without mixing them.
        const std::string console = capture([&](std::FILE* console_stream) {
            out = capture([&](std::FILE* out_stream) { run(args, out_stream, console_stream); });
        });
        return report ? out : console;
    }

    ScratchFile stat_;
    ScratchFile config_;
};

TEST_P(Damage, IsDescribedAlikeByCheckReportAndDump) {
    const DamageRow& row = GetParam();
    const std::string name = stat_.path();
    // A temporary folder's name may not fit a configuration line.
    if (name.find(' ') != std::string::npos || name.size() > 100) {
        GTEST_SKIP() << "the name of the statistics file does not fit a statfile line";
    }

    std::string check = name + ": error: at byte " + std::to_string(row.offset) + ": " +
                        row.description + "; reading stopped there";
    if (row.node_record_lost) {
        check += ", and the block's remaining node records and its added-node credit are lost";
    }
    check += " [stat-file-cut]\n";
    if (!row.holds_an_area) {
        check += name + ": error: holds no area block: is it a statistics file? [no-area-block]\n";
    }
    // The cut is one error, and a missing area block adds a second, which also changes the word to
    // its plural.
    const std::string errors = row.holds_an_area ? "1 error" : "2 errors";
    EXPECT_EQ(run_tarnwick({"--check"}, false),
              check + config_.path() + ": " + errors + ", 0 warnings\n");

    // Only this fragment of the JSON is looked for, so the rest of the report can change freely.
    // The description goes in unescaped, which works as long as no row holds a quote or a
    // backslash.
    EXPECT_NE(run_tarnwick({"--format=json"}, true)
                  .find("\"read_whole\": false, \"stopped_at\": " + std::to_string(row.offset) +
                        ", \"problem\": \"" + row.description + "\"}"),
              std::string::npos);

    // The dump is given the statistics file itself, while the check and the report reach it
    // through the configuration.
    const std::vector<const char*> dump_args = {stat_.path()};
    std::string dump;
    const std::string dump_errors = capture([&](std::FILE* err) {
        dump = capture([&](std::FILE* out) { dump::run_dump(dump_args, out, err); });
    });
    const std::string at = hex_offset(row.offset);
    // The dump tells the damage twice: in its listing, at the place reading stopped, and on the
    // error stream with the file's name. The listing is searched because other lines come before
    // the error; the error stream must hold this one line and no more.
    EXPECT_NE(dump.find(at + "  error: " + row.description + "\n"), std::string::npos) << dump;
    EXPECT_EQ(dump_errors,
              "tarnwick-dump: " + name + ": at offset " + at + ": " + row.description + "\n");
}

// Offsets are decimal here and in the check and the JSON, and hex in the dump: the header cut at
// 78, right after a whole block of 4 + 42 + 2 * 16 bytes, is 0000004e there.
INSTANTIATE_TEST_SUITE_P(
    Each, Damage,
    ::testing::Values(DamageRow{"NodeCut", cut(two_nodes, 70), 62,
                                "node record 2 of 2 is short: 8 of 16 bytes", true, true},
                      DamageRow{"AreaCut", cut(two_nodes, 20), 4,
                                "area header is short: 16 of 42 bytes", false, true},
                      DamageRow{"HeaderCut", two_nodes + Bytes{2, 0}, 78,
                                "record header is short: 2 of 4 bytes", false, true},
                      DamageRow{"Overlong", StatWriter().other(5, 500, 3).bytes(), 4,
                                "record of type 5 claims 500 bytes, only 3 left", false, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tarnwick
