// A packet on its way into its folder: nothing under a packet's name until
// it is whole, the first free name then, and nothing left when it fails.
#include "driver/pending_packet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

class PacketFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's own name is part of the path, so tests of this fixture running side by side
        // do not share a folder.
        folder_ =
            fs::path(::testing::TempDir()) / (std::string("tarnwick_packets_") + test->name());
        // A run that was killed leaves its folder behind, and names() would list the old files, so
        // they go first.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            found.push_back(entry.path().filename().string());
        }
        // A directory iterator gives its entries in no set order; sorting makes the exact
        // comparisons in the tests repeatable.
        std::ranges::sort(found);
        return found;
    }

    fs::path folder_;
};

TEST_F(PacketFolder, TakesTheFirstFreeNameOnlyOnceWhole) {
    std::ofstream(folder_ / "000000ff.pkt") << "another's";
    // The temporary name comes from the number given here, 0x10, in eight hex digits. The final
    // name comes from the number given to commit: 0xff is taken by the other file, so the packet
    // becomes 00000100.
    PendingPacket packet(folder_.string(), 0x10);
    ASSERT_TRUE(packet.ready()) << packet.problem();
    EXPECT_EQ(names(), (std::vector<std::string>{"000000ff.pkt", "tarnwick-00000010.tmp"}));
    ASSERT_TRUE(packet.commit("bytes", 0xff));
    EXPECT_EQ(names(), (std::vector<std::string>{"000000ff.pkt", "00000100.pkt"}));
    EXPECT_EQ(packet.name(), folder_.string() + "/00000100.pkt");
    std::ifstream in(folder_ / "00000100.pkt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "bytes");
}

TEST_F(PacketFolder, NotCommittedLeavesNothing) {
    { PendingPacket packet(folder_.string(), 1); }
    // The inner braces end the packet's life before the folder is listed, so this looks at what
    // its destructor left.
    EXPECT_TRUE(names().empty());
}

TEST_F(PacketFolder, MissingFolderIsKnownAtOnce) {
    PendingPacket packet((folder_ / "none").string(), 1);
    EXPECT_FALSE(packet.ready());
    EXPECT_EQ(packet.problem(),
              "cannot write a packet into '" + (folder_ / "none").string() + "': no such folder");
}

}  // namespace
}  // namespace tarnwick
