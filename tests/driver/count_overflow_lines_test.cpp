/*
 * Checks report_count_overflows, which writes the overflows of a TrafficTables to a Console, with
 * no Diagnostics in the call. Both tests fill the tables, then compare the captured stream with
 * the exact text expected.
 */
#include "driver/count_overflow_lines.hpp"

#include <gtest/gtest.h>

#include <string>

#include "capture.hpp"
#include "intake/traffic_tables.hpp"
#include "stat_writer.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::capture;

TEST(CountOverflowLines, OneProblemLinePerOverflowEvenWhenQuiet) {
    TrafficTables tables;
    const AreaEntry& echo = tables.find_or_add_area("FIDO.ECHO").entry();
    const AreaEntry& other = tables.find_or_add_area(std::string_view("NUL\0AFTER", 9)).entry();
    // Overflows name their area by pointer, and echo is still used after the second area was
    // added, so adding an area must not move an earlier entry.
    tables.note_overflow({&echo, address("2:250/1.3")});
    tables.note_overflow({&echo, std::nullopt});
    tables.note_overflow({});
    tables.note_overflow({&other, std::nullopt});
    tables.note_overflow({nullptr, address("2:250/7")});
    // A repeat of the first note, which adds no line.
    tables.note_overflow({&echo, address("2:250/1.3")});

    for (const bool quiet : {false, true}) {
        EXPECT_EQ(capture([&](std::FILE* console) {
                      report_count_overflows(tables.overflows(), Console(console, quiet));
                  }),
                  " ! Count overflow in area FIDO.ECHO, node 2:250/1.3: held at the maximum!\n\r"
                  " ! Count overflow in area FIDO.ECHO: held at the maximum!\n\r"
                  " ! Count overflow in the inbound totals: held at the maximum!\n\r"
                  " ! Count overflow in area NUL: held at the maximum!\n\r"
                  " ! Count overflow in the node totals, node 2:250/7: held at the maximum!\n\r");
    }
}

TEST(CountOverflowLines, NoneWithoutOverflow) {
    TrafficTables tables;
    // An area alone is no overflow: the output stays empty, without even a heading.
    tables.find_or_add_area("FIDO.ECHO");
    EXPECT_EQ(capture([&](std::FILE* console) {
                  report_count_overflows(tables.overflows(), Console(console));
              }),
              "");
}

}  // namespace
}  // namespace tarnwick
