// Writes the example hub's week of statistics files, mon.sta to sun.sta, into
// the folder given as its one argument. A fixed seed makes the files the same
// on every run, so the shipped ones can be checked against it. Run it from a
// test build:  build/test/tests/install/tarnwick-example-week examples/week
#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "format/stat_writer.hpp"

namespace {

using tarnwick::StatWriter;

struct Area {
    const char* name;
    std::uint16_t type;  // 1 = pass-through
    std::uint32_t busiest_day;
    std::vector<const char*> nodes;  // who receives it
};

const std::vector<Area> areas = {
    {"FIDONEWS", 0, 12, {"2:250/101", "2:250/102", "2:250/105.1", "2:251/7"}},
    {"NET_DEV", 0, 30, {"2:250/101", "2:251/7", "2:250/200"}},
    {"TECH.TALK", 0, 45, {"2:250/101", "2:250/102", "2:250/105.1", "2:250/200"}},
    {"R25_SYSOP", 0, 15, {"2:250/101", "2:250/102", "2:251/7", "2:250/200"}},
    {"SWAP.SHOP", 1, 25, {"2:250/102", "2:251/7"}},
    {"BBS_ADS", 1, 10, {"2:250/101", "2:250/102", "2:251/7"}},
    {"GAMES.DOOR", 0, 4, {"2:250/105.1"}},
    {"LOCAL.TEST", 0, 3, {"2:250/101"}},
};

const std::array<const char*, 7> days = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// Only the generator's raw output is used: std::mt19937 is the same everywhere,
// the standard distributions are not.
std::uint32_t between(std::mt19937& random, std::uint32_t low, std::uint32_t high) {
    return low + static_cast<std::uint32_t>(random() % (high - low + 1));
}

// Every subscriber gets the day's messages but the ones it wrote itself.
void write_area(StatWriter& writer, const Area& area, std::mt19937& random) {
    const std::uint32_t msgs_in = between(random, 0, area.busiest_day);
    const std::uint32_t average_size = between(random, 900, 2600);
    writer.area(area.name, msgs_in, msgs_in * average_size, area.type);
    for (const char* node : area.nodes) {
        const std::uint32_t own = msgs_in == 0 ? 0 : between(random, 0, msgs_in / 4);
        const std::uint32_t msgs_out = msgs_in - own;
        writer.node(tarnwick::address_from_text(node), msgs_out, msgs_out * average_size);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarnwick-example-week FOLDER\n";
        return 2;
    }
    std::mt19937 random(19920729);
    try {
        for (const char* day : days) {
            StatWriter writer;
            writer.other(1, 6);  // the processor's day stamp, which Tarnwick skips
            for (const Area& area : areas) write_area(writer, area, random);
            writer.write_to(std::string(argv[1]) + "/" + day + ".sta");
        }
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-example-week: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
