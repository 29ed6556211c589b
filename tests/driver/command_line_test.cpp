// The command line: each combination of arguments, and the
// rules behind it (only the first two arguments count, "/f" in any case).
#include "driver/command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

struct CommandLineRow {
    std::vector<const char*> args;      // after the program name
    std::optional<std::string> config;  // nullopt: the default, "TARNWICK.CFG"
    bool mark_passthru;
};

void PrintTo(const CommandLineRow& row, std::ostream* os) {
    *os << '[';
    for (const char* arg : row.args) *os << " \"" << arg << '"';
    *os << " ]";
}

class CommandLineTable : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLineTable, GivesTheConfigurationFileAndTheSwitch) {
    const CommandLineRow& row = GetParam();
    const CommandLine line = parse_command_line(row.args);
    if (row.config) {
        ASSERT_NE(line.config_name, nullptr);
        EXPECT_EQ(std::string(line.config_name), *row.config);
        // The name is the argument itself, not a copy that could differ.
        EXPECT_EQ(line.config_name, row.args.front());
    } else {
        EXPECT_EQ(line.config_name, nullptr) << "names \"" << line.config_name << '"';
    }
    EXPECT_EQ(line.mark_passthru, row.mark_passthru);
}

// Every combination of arguments, one row each.
INSTANTIATE_TEST_SUITE_P(EveryCombination, CommandLineTable,
                         ::testing::Values(CommandLineRow{{}, std::nullopt, false},
                                           CommandLineRow{{"/f"}, std::nullopt, true},
                                           CommandLineRow{{"/F", "hub.cfg"}, std::nullopt, true},
                                           CommandLineRow{{"hub.cfg"}, "hub.cfg", false},
                                           CommandLineRow{{"hub.cfg", "/F"}, "hub.cfg", true},
                                           CommandLineRow{
                                               {"hub.cfg", "x", "/f"}, "hub.cfg", false}));

// The rules behind those combinations.
INSTANTIATE_TEST_SUITE_P(
    Rules, CommandLineTable,
    ::testing::Values(
        // Either case of the switch in either of the first two places.
        CommandLineRow{{"/F"}, std::nullopt, true},
        CommandLineRow{{"/f", "hub.cfg"}, std::nullopt, true},
        CommandLineRow{{"hub.cfg", "/f"}, "hub.cfg", true},
        // A first "/f" hides the second argument: neither switch nor name.
        CommandLineRow{{"/f", "/f"}, std::nullopt, true},
        CommandLineRow{{"/F", "/f", "hub.cfg"}, std::nullopt, true},
        CommandLineRow{{"/f", "x", "y", "z"}, std::nullopt, true},
        // A third or later argument is never looked at.
        CommandLineRow{{"hub.cfg", "x", "/F"}, "hub.cfg", false},
        CommandLineRow{{"hub.cfg", "x", "y", "/f"}, "hub.cfg", false},
        CommandLineRow{{"hub.cfg", "other.cfg"}, "hub.cfg", false},
        // Only the exact two characters are the switch.
        CommandLineRow{{"-f"}, "-f", false}, CommandLineRow{{"f"}, "f", false},
        CommandLineRow{{"/"}, "/", false}, CommandLineRow{{"/ff"}, "/ff", false},
        CommandLineRow{{"/f "}, "/f ", false}, CommandLineRow{{" /f"}, " /f", false},
        CommandLineRow{{"\\f"}, "\\f", false}, CommandLineRow{{"/g"}, "/g", false},
        CommandLineRow{{"/fx"}, "/fx", false}, CommandLineRow{{"//f"}, "//f", false},
        CommandLineRow{{"hub.cfg", "-f"}, "hub.cfg", false},
        CommandLineRow{{"hub.cfg", "/ff"}, "hub.cfg", false},
        CommandLineRow{{"hub.cfg", "F"}, "hub.cfg", false},
        // Folding is ASCII only: no other byte stands for "f" or "F".
        CommandLineRow{{"/\xc6"}, "/\xc6", false}, CommandLineRow{{"/\xe6"}, "/\xe6", false},
        CommandLineRow{{"/\x06"}, "/\x06", false},
        // An empty argument is a (strange) file name, not "no argument".
        CommandLineRow{{""}, "", false}, CommandLineRow{{"", "/f"}, "", true},
        // Any file name, also one that reads like a keyword or an address.
        CommandLineRow{{"TARNWICK.CFG", "/F"}, "TARNWICK.CFG", true},
        CommandLineRow{{"statfile"}, "statfile", false}));

}  // namespace
}  // namespace tarnwick
