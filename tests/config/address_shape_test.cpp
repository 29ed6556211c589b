// Which address texts the parser reads to their last character, and which
// name one address whole, every part given.
#include "config/address_shape.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnwick {
namespace {

// `whole` says that the parser reads every character, not that every part is given: "101" is whole
// with zone and net missing, while "2:250/101x" gives zone, net and node and is not, for its
// trailing x.
struct ShapeRow {
    const char* text;
    bool whole;
};

// gtest finds this by argument lookup, so it must stay in the row type's namespace; without it a
// failing row would be shown as raw bytes.
void PrintTo(const ShapeRow& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class ParsesWhole : public ::testing::TestWithParam<ShapeRow> {};

TEST_P(ParsesWhole, OnlyForTheAddressForms) {
    EXPECT_EQ(parses_whole(GetParam().text), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParsesWhole,
    ::testing::Values(
        // The forms, full and partial, that the parser reads whole.
        ShapeRow{"2:250/101.5", true}, ShapeRow{"2:250/101", true}, ShapeRow{"250/101.5", true},
        ShapeRow{"250/101", true}, ShapeRow{"101.5", true}, ShapeRow{"101", true},
        ShapeRow{".5", true}, ShapeRow{"2:250", true}, ShapeRow{"2:250.5", true},
        ShapeRow{"2:250/101.", true}, ShapeRow{".", true}, ShapeRow{"2:250/", true},
        ShapeRow{"2:", true}, ShapeRow{"65535:65535/65535.65535", true},
        // What leaves characters unread, or reads a number that wraps.
        ShapeRow{"", false}, ShapeRow{"2:292:1", false}, ShapeRow{"uplink", false},
        ShapeRow{"2:292/*", false}, ShapeRow{"2:250/101x", false}, ShapeRow{"2:250/101.5x", false},
        ShapeRow{"2:250/101.5.6", false}, ShapeRow{"2:250/101/7", false},
        ShapeRow{"2::250//101.5", false}, ShapeRow{":250/101", false}, ShapeRow{"/101", false},
        ShapeRow{"2:/101", false}, ShapeRow{"2:250/+101", false}, ShapeRow{"2:250/-1", false},
        ShapeRow{"-2:250/1", false}, ShapeRow{"2:65536/101", false}, ShapeRow{"2:x/101", false},
        ShapeRow{"250/101:2", false}, ShapeRow{"2:250/101..5", false},
        // A point after a zone or a net, where the parser reads node 0.
        ShapeRow{"2:.5", false}, ShapeRow{"250/.5", false}, ShapeRow{"2:250/.5", false}));

struct FullRow {
    const char* text;
    // nullopt where a part is missing or the text is outside the grammar; without a dot the
    // expected point is 0.
    std::optional<NodeAddress> address;
};

void PrintTo(const FullRow& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class FullAddress : public ::testing::TestWithParam<FullRow> {};

TEST_P(FullAddress, NeedsZoneNetAndNodeAndAPointOnlyAfterItsDot) {
    EXPECT_EQ(full_address(GetParam().text), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FullAddress,
    ::testing::Values(FullRow{"2:250/101", NodeAddress{2, 250, 101, 0}},
                      FullRow{"2:250/101.5", NodeAddress{2, 250, 101, 5}},
                      FullRow{"0:0/0.0", NodeAddress{0, 0, 0, 0}},
                      FullRow{"002:0250/00101.05", NodeAddress{2, 250, 101, 5}},
                      FullRow{"65535:65535/65535.65535", NodeAddress{65535, 65535, 65535, 65535}},
                      // In the grammar, but a part is missing.
                      FullRow{"250/101.5", std::nullopt}, FullRow{"2:250", std::nullopt},
                      FullRow{"2:250/", std::nullopt}, FullRow{"2:250/101.", std::nullopt},
                      FullRow{"101", std::nullopt},
                      // Outside the grammar.
                      FullRow{"2:250/101.5.6", std::nullopt}, FullRow{"250/101:2", std::nullopt},
                      FullRow{"2:250/.5", std::nullopt}, FullRow{"2:65536/101", std::nullopt},
                      FullRow{"+2:250/101", std::nullopt}, FullRow{"2:250/101x", std::nullopt},
                      FullRow{"", std::nullopt}));

}  // namespace
}  // namespace tarnwick
