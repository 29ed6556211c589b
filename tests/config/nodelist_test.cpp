// Reading sysops' names from a nodelist and a point list: each kind of line
// puts its entry at the address its place in the list gives, a line that
// does not read is a warning with its line, and a Ctrl-Z ends the list.
#include "config/nodelist.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "capture.hpp"

namespace tarnwick {
namespace {

// What one run of read_nodelist leaves behind, in a form that can be compared with literals.
struct Reading {
    std::map<std::string, std::string> names;  // by address text, in order
    std::string findings;                      // as a check prints them
};

// Reads `text` from memory under a fixed file name, so the expected findings can spell out
// "NODELIST.123" and a line number. The names are filled by reference inside the capture and
// turned into address text afterwards.
Reading read_text(const std::string& text) {
    Reading reading;
    SysopNames names;
    std::istringstream in(text);
    reading.findings = testing::capture([&](std::FILE* stream) {
        Diagnostics diagnostics(Console(stream), Diagnostics::Form::gnu);
        read_nodelist(in, "NODELIST.123", names, diagnostics);
    });
    for (const auto& [key, name] : names) {
        // The key packs the four parts, 16 bits each, with the zone on top and the point at the
        // bottom. Each cast drops the higher parts: for 2:250/101, key >> 32 is 0x000200FA, and
        // its low 16 bits, 0x00FA, are net 250.
        const NodeAddress address{
            static_cast<std::uint16_t>(key >> 48), static_cast<std::uint16_t>(key >> 32),
            static_cast<std::uint16_t>(key >> 16), static_cast<std::uint16_t>(key)};
        // Point 0 is left out of the text, so a node's key reads "2:250/101" and a point's
        // "2:250/100.1". Different addresses give different texts, so no entry overwrites another
        // here and the map's size counts the entries.
        reading.names[format_address(address)] = name;
    }
    return reading;
}

// A Zone line sets the net to the zone's own number, hence 2:2/0 and later 3:3/7. Region and Host
// replace the net and are node 0 of it. A Hub is an ordinary node that leaves the net alone, so
// 101 after Hub 100 is still in net 250. Pvt, Hold and Down place their node as an empty keyword
// does.
TEST(Nodelist, PlacesEachEntryWhereItsLinesPutIt) {
    const Reading reading = read_text(
        ";A FidoNet Nodelist for Friday, December 18, 2026\r\n"
        ";\r\n"
        "Zone,2,Europe,Somewhere,Zone_Coordinator,-Unpublished-,300,CM\r\n"
        "Region,25,Benelux,Utrecht,Region_Head,-Unpublished-,300,CM\r\n"
        ",1,Plain_Node,Utrecht,Ann_Plain,31-30-1234,9600,CM\r\n"
        "Host,250,Amsterdam_Net,Amsterdam,Net_Host,31-20-1111,9600,CM\r\n"
        "Hub,100,Hub_Node,Amsterdam,Huib_Hub,31-20-2222,9600,CM\r\n"
        "Pvt,101,Private,Amsterdam,Piet_Private,-Unpublished-,300\r\n"
        "Hold,102,Held,Amsterdam,Hanna_Hold,31-20-3333,300\r\n"
        "Down,103,Down_Node,Amsterdam,Dirk_Down,31-20-4444,300\r\n"
        ",104,Plain,Amsterdam,Joost_van_Dam,31-20-5555,300\r\n"
        "Zone,3,Australasia,Sydney,Zed_Three,-Unpublished-,300,CM\r\n"
        ",7,Zone_Node,Sydney,Ozzie,61-2-0000,300\r\n"
        "\x1A"
        ",8,After_The_End,Sydney,Nobody,61-2-0000,300\r\n");
    // Comparing whole maps also catches entries too many: the line behind the Ctrl-Z would show up
    // as 3:3/8. Underscores in the sysop field come out as spaces.
    const std::map<std::string, std::string> expected{
        {"2:2/0", "Zone Coordinator"}, {"2:25/0", "Region Head"},  {"2:25/1", "Ann Plain"},
        {"2:250/0", "Net Host"},       {"2:250/100", "Huib Hub"},  {"2:250/101", "Piet Private"},
        {"2:250/102", "Hanna Hold"},   {"2:250/103", "Dirk Down"}, {"2:250/104", "Joost van Dam"},
        {"3:3/0", "Zed Three"},        {"3:3/7", "Ozzie"}};
    EXPECT_EQ(reading.names, expected);
    EXPECT_EQ(reading.findings, "");
}

// A Boss line gives a whole address, so no Zone or Host line is needed. After it a line with an
// empty keyword is a point, like one marked Point: ",1" becomes 2:250/100.1. The second Boss moves
// the same number 1 to 1:123/45.1.
TEST(Nodelist, PointListLinesArePointsOfTheirBoss) {
    const Reading reading = read_text(
        ";A point list\n"
        "Boss,2:250/100\n"
        ",1,Home,Amsterdam,Pim_Point,-Unpublished-,300\n"
        "Point,2,Office,Amsterdam,Paula_Point,-Unpublished-,300\n"
        "Boss,1:123/45\n"
        ",1,Elsewhere,Boston,Bob_Point,-Unpublished-,300\n");
    const std::map<std::string, std::string> expected{
        {"2:250/100.1", "Pim Point"}, {"2:250/100.2", "Paula Point"}, {"1:123/45.1", "Bob Point"}};
    EXPECT_EQ(reading.names, expected);
    EXPECT_EQ(reading.findings, "");
}

// Unlike after a Boss line, an empty keyword after a Point line here is a node again: ",101" gives
// 2:250/101, not a point 101 of node 100.
TEST(Nodelist, PointLinesInANodelistArePointsOfTheNodeBefore) {
    const Reading reading = read_text(
        "Zone,2,Europe,Somewhere,Zed,-Unpublished-,300\n"
        "Host,250,Net,Amsterdam,Hans,-Unpublished-,300\n"
        ",100,Node,Amsterdam,Nora,-Unpublished-,300\n"
        "Point,5,Home,Amsterdam,Pieter,-Unpublished-,300\n"
        ",101,Next,Amsterdam,Nils,-Unpublished-,300\n");
    EXPECT_EQ(reading.names.at("2:250/100.5"), "Pieter");
    EXPECT_EQ(reading.names.at("2:250/101"), "Nils");
}

// One unreadable line and the reason its warning must give.
struct BadLineRow {
    const char* name;
    std::string line;  // the list's third line, after a Zone and a Host line
    std::string finding;
};

// Found by gtest through argument lookup; it makes a failing row show its name.
void PrintTo(const BadLineRow& row, std::ostream* os) { *os << row.name; }

class BadLine : public ::testing::TestWithParam<BadLineRow> {};

// The row's line goes between good lines, so the test sees both the warning and whether the zone
// and net survive it.
TEST_P(BadLine, IsAWarningWithItsLineAndTheRestIsRead) {
    const Reading reading = read_text(
        "Zone,2,Europe,Somewhere,Zed,-Unpublished-,300\n"
        "Host,250,Net,Amsterdam,Hans,-Unpublished-,300\n" +
        GetParam().line + "\n,7,Next,Amsterdam,Nell,-Unpublished-,300\n");
    EXPECT_EQ(reading.findings, "NODELIST.123:3: warning: nodelist line not read: " +
                                    GetParam().finding + " [nodelist-line]\n");
    // Nell lands in net 250 only if the bad line left the current place as it was; this includes
    // the bad Boss lines, after which ",7" must still be a node.
    EXPECT_EQ(reading.names.at("2:250/7"), "Nell");
    // Zed at 2:2/0, Hans at 2:250/0 and Nell: the bad line adds no entry.
    EXPECT_EQ(reading.names.size(), 3U);
}

// 65536 is one past the 16-bit range; cut to 16 bits it would be 0 and fall on the Host's own
// address, 2:250/0. The row without a sysop has four fields, one short of the name, which is the
// fifth.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLine,
    ::testing::Values(BadLineRow{"UnknownKeyword", "Zome,3,Typo,Here,Tess,-Unpublished-,300",
                                 "unknown keyword 'Zome'"},
                      BadLineRow{"NumberNotANumber", ",1x,Node,Here,Tess,-Unpublished-,300",
                                 "'1x' is not a number from 0 to 65535"},
                      BadLineRow{"NumberPast16Bits", ",65536,Node,Here,Tess,-Unpublished-,300",
                                 "'65536' is not a number from 0 to 65535"},
                      BadLineRow{"NoSysopField", ",1,Node,Here", "too few fields for a sysop name"},
                      BadLineRow{"BossWithoutAddress", "Boss,250/100",
                                 "a Boss line needs the node's zone:net/node"},
                      BadLineRow{"BossAPoint", "Boss,2:250/100.1",
                                 "a Boss line needs the node's zone:net/node"}));

// The Host line does not stand in for a missing Zone, so the node after it is refused too. The
// Point line gets a message of its own because no node was accepted before it.
TEST(Nodelist, NodesBeforeAnyZoneAreWarnings) {
    const Reading reading = read_text(
        "Host,250,Net,Amsterdam,Hans,-Unpublished-,300\n"
        ",1,Node,Amsterdam,Nora,-Unpublished-,300\n"
        "Point,1,Home,Amsterdam,Pim,-Unpublished-,300\n");
    EXPECT_EQ(reading.findings,
              "NODELIST.123:1: warning: nodelist line not read: a node before any Zone line "
              "[nodelist-line]\n"
              "NODELIST.123:2: warning: nodelist line not read: a node before any Zone line "
              "[nodelist-line]\n"
              "NODELIST.123:3: warning: nodelist line not read: a point before any node or Boss "
              "line [nodelist-line]\n");
    EXPECT_TRUE(reading.names.empty());
}

// A world-sized list: every net of a zone and every node of a net in place.
TEST(Nodelist, ReadsAListOfThirtyThousandLines) {
    std::string text = "Zone,2,Europe,Somewhere,Zed,-Unpublished-,300,CM\r\n";
    for (int net = 1001; net <= 1300; ++net) {
        text += "Host," + std::to_string(net) + ",Net,Town,Host_" + std::to_string(net) +
                ",-Unpublished-,300,CM\r\n";
        // Nodes start at 1 because the Host line already holds node 0 of its net.
        for (int node = 1; node < 100; ++node) {
            text += ",";
            text += std::to_string(node) + ",Node,Town,Sysop_" + std::to_string(net) + "_" +
                    std::to_string(node) + ",-Unpublished-,9600,CM,IBN\r\n";
        }
    }
    const Reading reading = read_text(text);
    EXPECT_EQ(reading.findings, "");
    // One entry for the zone, then 300 nets of 100 entries each, the host and nodes 1 to 99: 30001
    // in all. A net or node put at a wrong address that is already taken would lower the count.
    EXPECT_EQ(reading.names.size(), 1U + 300U * 100U);
    // The list's last line, and below it a host from the middle, show that names and addresses
    // still match far into the list.
    EXPECT_EQ(reading.names.at("2:1300/99"), "Sysop 1300 99");
    EXPECT_EQ(reading.names.at("2:1150/0"), "Host 1150");
}

}  // namespace
}  // namespace tarnwick
