// MSGID serials kept in the packet folder: runs take serials one after the
// other and never share one, the clock is their floor, and a serial file
// that is missing, damaged or not ours is dealt with as documented.
#include "post/msgid_serials.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "packet_folder.hpp"

namespace tarnwick {
namespace {

using SerialsIn = PacketFolder;

TEST_F(SerialsIn, ANewFileStartsFromTheClockAndKeepsTheNextSerial) {
    const SerialTaking taking = take_serials(folder_.string(), 3, 0x100);
    EXPECT_EQ((std::pair(taking.first, taking.problem + taking.warning)),
              (std::pair(0x100u, std::string())));
    EXPECT_EQ(read_file(serial_file_name), "00000103\n");
}

TEST_F(SerialsIn, RunsFollowOneAnotherUntilTheClockOvertakesThem) {
    // Serials run ahead of a clock that stands still, as when a run posts
    // thousands of messages in a second...
    EXPECT_EQ(take_serials(folder_.string(), 10000, 0x100).first, 0x100u);
    EXPECT_EQ(take_serials(folder_.string(), 1, 0x100).first, 0x100u + 10000);
    EXPECT_EQ(take_serials(folder_.string(), 1, 0x200).first, 0x100u + 10001);
    // ...and start from the clock once it has passed them.
    EXPECT_EQ(take_serials(folder_.string(), 1, 0x9000).first, 0x9000u);
}

TEST_F(SerialsIn, CountRoundPastTheLastSerial) {
    write_file(serial_file_name, "fffffffe\n");
    EXPECT_EQ(take_serials(folder_.string(), 4, 0xfffffff0).first, 0xfffffffeu);
    EXPECT_EQ(read_file(serial_file_name), "00000002\n");
    EXPECT_EQ(take_serials(folder_.string(), 1, 0xfffffff0).first, 2u);
}

TEST_F(SerialsIn, ADamagedFileGoesOnFromTheClockAndSaysSo) {
    for (const std::string damaged :
         {"zzzzzzzz\n", "0000010\n", "00000100", "\n\n\n\n\n\n\n\n\n"}) {
        write_file(serial_file_name, damaged);
        const SerialTaking taking = take_serials(folder_.string(), 1, 0x50);
        EXPECT_EQ(taking.first, 0x50u) << damaged;
        EXPECT_EQ(taking.warning, "'" + (folder_ / serial_file_name).string() +
                                      "' was damaged: the MSGID serials go on from the clock");
        EXPECT_EQ(read_file(serial_file_name), "00000051\n");
    }
}

TEST_F(SerialsIn, RefusesASymbolicLinkInItsPlace) {
    write_file("victim", "precious");
    if (!make_symlink(folder_ / "victim", serial_file_name)) GTEST_SKIP() << "no symbolic links";
    const SerialTaking taking = take_serials(folder_.string(), 1, 0x50);
    EXPECT_NE(taking.problem.find("cannot keep MSGID serials in '"), std::string::npos)
        << taking.problem;
    EXPECT_EQ(read_file("victim"), "precious");
}

TEST_F(SerialsIn, RefusesAFolderInItsPlace) {
    std::filesystem::create_directory(folder_ / serial_file_name);
    EXPECT_NE(take_serials(folder_.string(), 1, 0x50).problem, "");
}

}  // namespace
}  // namespace tarnwick
