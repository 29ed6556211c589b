// A packet on its way into a folder others write to: nothing under a
// packet's name until it is whole, no name that stands ever replaced or
// followed, and nothing left when it fails.
#include "post/pending_packet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "packet_folder.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using PendingPacketIn = PacketFolder;

TEST_F(PendingPacketIn, TakesTheFirstFreeNameOnlyOnceWhole) {
    write_file("000000ff.pkt", "another's");
    PendingPacket packet(folder_.string(), 0x10);
    ASSERT_EQ(packet.problem(), "");
    EXPECT_EQ(names(), (std::vector<std::string>{"000000ff.pkt"}));  // the probe is gone
    ASSERT_TRUE(commit_whole(packet, "bytes", 0xff)) << packet.problem();
    EXPECT_EQ(names(), (std::vector<std::string>{"000000ff.pkt", "00000100.pkt"}));
    EXPECT_EQ(packet.name(), folder_.string() + "/00000100.pkt");
    EXPECT_EQ(read_file("00000100.pkt"), "bytes");
    EXPECT_EQ(read_file("000000ff.pkt"), "another's");
}

TEST_F(PendingPacketIn, PassesOverATakenTemporaryNameAndLeavesItsFileAlone) {
    // The probe takes tarnwick-00000010.tmp and removes it; the packet's own
    // temporary file would be tarnwick-00000011.tmp next.
    PendingPacket packet(folder_.string(), 0x10);
    write_file("tarnwick-00000011.tmp", "planted");
    ASSERT_TRUE(commit_whole(packet, "bytes", 1)) << packet.problem();
    EXPECT_EQ(names(), (std::vector<std::string>{"00000001.pkt", "tarnwick-00000011.tmp"}));
    EXPECT_EQ(read_file("tarnwick-00000011.tmp"), "planted");
    EXPECT_EQ(read_file("00000001.pkt"), "bytes");
}

TEST_F(PendingPacketIn, NeverWritesThroughAPlantedSymbolicLink) {
    const fs::path target = folder_ / "victim";
    write_file("victim", "precious");
    if (!make_symlink(target, "tarnwick-00000011.tmp") || !make_symlink(target, "00000001.pkt")) {
        GTEST_SKIP() << "no symbolic links here";
    }
    PendingPacket packet(folder_.string(), 0x10);
    ASSERT_TRUE(commit_whole(packet, "bytes", 1)) << packet.problem();
    EXPECT_EQ(read_file("victim"), "precious");
    EXPECT_EQ(packet.name(), folder_.string() + "/00000002.pkt");
    EXPECT_EQ(read_file("00000002.pkt"), "bytes");
    EXPECT_TRUE(fs::is_symlink(folder_ / "00000001.pkt"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "tarnwick-00000011.tmp"));
}

TEST_F(PendingPacketIn, GivesTheFolderWithOneSlash) {
    PendingPacket packet(folder_.string() + "/", 1);
    ASSERT_TRUE(commit_whole(packet, "bytes", 5)) << packet.problem();
    EXPECT_EQ(packet.name(), folder_.string() + "/00000005.pkt");
}

TEST_F(PendingPacketIn, NotCommittedLeavesNothing) {
    { PendingPacket packet(folder_.string(), 1); }
    EXPECT_TRUE(names().empty());
}

TEST_F(PendingPacketIn, MissingFolderIsKnownAtOnce) {
    PendingPacket packet((folder_ / "none").string(), 1);
    EXPECT_EQ(packet.problem(),
              "cannot write a packet into '" + (folder_ / "none").string() + "': no such folder");
}

}  // namespace
}  // namespace tarnwick
