// Node addresses: nth_field and parse_address on every form of address text,
// format_address, equality and the 16-bit wrap.
#include "config/node_address.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace tarnwick {

// Lets gtest print addresses in failure messages.
void PrintTo(const NodeAddress& a, std::ostream* os) {
    *os << a.zone << ':' << a.net << '/' << a.node << '.' << a.point;
}

namespace {

// ---------------------------------------------------------------------------
// nth_field
// ---------------------------------------------------------------------------

struct FieldRow {
    const char* text;
    const char* delimiters;
    int n;
    std::optional<std::size_t> offset;  // where the result points; nullopt = null
};

void PrintTo(const FieldRow& row, std::ostream* os) {
    *os << '"' << row.text << "\" set \"" << row.delimiters << "\" n=" << row.n;
}

class NthFieldTable : public ::testing::TestWithParam<FieldRow> {};

TEST_P(NthFieldTable, PointsAtTheStartOfFieldN) {
    const FieldRow& row = GetParam();
    const char* result = nth_field(row.text, row.delimiters, row.n);
    if (!row.offset) {
        EXPECT_EQ(result, nullptr) << "points at \"" << (result ? result : "") << '"';
    } else {
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result, row.text + *row.offset) << "points at \"" << result << '"';
    }
}

// Field lookups with n = 2, one row per form of text.
INSTANTIATE_TEST_SUITE_P(
    SecondFieldOfEachForm, NthFieldTable,
    ::testing::Values(FieldRow{"", ":", 2, std::nullopt}, FieldRow{":::", ":", 2, std::nullopt},
                      FieldRow{"2:250/101", ":", 2, 2}, FieldRow{"2::250/101", ":", 2, 3},
                      FieldRow{":250/101", ":", 2, std::nullopt},
                      FieldRow{"2:", ":", 2, std::nullopt},
                      FieldRow{"250/101", ":", 2, std::nullopt}, FieldRow{"250/101.5", "/", 2, 4},
                      FieldRow{"250/", "/", 2, std::nullopt},
                      FieldRow{"2:250", "/", 2, std::nullopt}));

// How fields are counted: n = 1, n <= 0, n past the end, several delimiters
// in the set.
INSTANTIATE_TEST_SUITE_P(
    Rules, NthFieldTable,
    ::testing::Values(FieldRow{"", ":", 1, std::nullopt}, FieldRow{":::", ":", 1, std::nullopt},
                      FieldRow{"abc", ":", 1, 0}, FieldRow{"::abc", ":", 1, 2},
                      FieldRow{"a:b", ":", 0, std::nullopt}, FieldRow{"a:b", ":", -1, std::nullopt},
                      FieldRow{"", ":", 0, std::nullopt}, FieldRow{"a:b:c", ":", 3, 4},
                      FieldRow{"a::b:::c:", ":", 3, 7}, FieldRow{"a:b:c", ":", 4, std::nullopt},
                      FieldRow{"a:b:c:", ":", 4, std::nullopt}, FieldRow{"1:2/3", ":/", 3, 4},
                      FieldRow{"1:/2", "/:", 2, 3}, FieldRow{"abc", "", 1, 0},
                      FieldRow{"abc", "", 2, std::nullopt}));

// ---------------------------------------------------------------------------
// parse_address
// ---------------------------------------------------------------------------

constexpr int kept = -1;
const NodeAddress prior{11, 22, 33, 44};  // distinctive, so "kept" is seen

struct ParseRow {
    const char* text;
    int zone, net, node, point;  // kept = the prior part stays
};

void PrintTo(const ParseRow& row, std::ostream* os) { *os << '"' << row.text << '"'; }

std::uint16_t expected_part(int want, std::uint16_t before) {
    return want == kept ? before : static_cast<std::uint16_t>(want);
}

NodeAddress expected_from(const ParseRow& row, const NodeAddress& before) {
    return {expected_part(row.zone, before.zone), expected_part(row.net, before.net),
            expected_part(row.node, before.node), expected_part(row.point, before.point)};
}

class ParseAddressTable : public ::testing::TestWithParam<ParseRow> {};

TEST_P(ParseAddressTable, SetsOnlyThePartsTheTextGives) {
    const ParseRow& row = GetParam();
    NodeAddress address = prior;
    parse_address(row.text, address.zone, address.net, address.node, address.point);
    EXPECT_EQ(address, expected_from(row, prior));
}

// A second distinctive prior, with every part different, so that a "kept"
// part cannot pass by chance equalling the value the text would set.
TEST_P(ParseAddressTable, KeepsOtherPriorsToo) {
    const ParseRow& row = GetParam();
    const NodeAddress other{65535, 1, 65534, 7};
    NodeAddress address = other;
    parse_address(row.text, address);
    EXPECT_EQ(address, expected_from(row, other));
}

// Every form of address text, one row each.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, ParseAddressTable,
    ::testing::Values(
        ParseRow{"2:250/101.5", 2, 250, 101, 5}, ParseRow{"2:250/101", 2, 250, 101, kept},
        ParseRow{"250/101.5", kept, 250, 101, 5}, ParseRow{"250/101", kept, 250, 101, kept},
        ParseRow{"101.5", kept, kept, 101, 5}, ParseRow{"101", kept, kept, 101, kept},
        ParseRow{".5", kept, kept, kept, 5}, ParseRow{"2:250", 2, kept, 250, kept},
        ParseRow{"2:250.5", 2, kept, 250, 5}, ParseRow{"2:250/101.", 2, 250, 101, 0},
        ParseRow{".", kept, kept, kept, 0}, ParseRow{"2:250/", 2, 250, kept, kept},
        ParseRow{"2:", 2, kept, kept, kept}, ParseRow{":250/101", 0, kept, kept, kept},
        ParseRow{"/101", kept, 0, kept, kept}, ParseRow{"2:/101", 2, 0, kept, kept},
        ParseRow{"2:250/.5", 2, 250, 0, 5}, ParseRow{"2::250//101.5", 2, 250, 101, 5},
        ParseRow{"2:250/101.5x", 2, 250, 101, 5}, ParseRow{"2:250/101x.5", 2, 250, 101, kept},
        ParseRow{"2:250/+101.5", 2, 250, 101, kept}, ParseRow{"2:250/101/7", 2, 250, 101, kept},
        ParseRow{"2:250/101.5.6", 2, 250, 101, 5}, ParseRow{"2:x/101", 2, 0, 101, kept},
        ParseRow{"abc", kept, kept, 0, kept}, ParseRow{"", kept, kept, kept, kept},
        ParseRow{"2:250/-1", 2, 250, 65535, kept}, ParseRow{"2:65536/101", 2, 0, 101, kept}));

// Leading dots, blanks, signs and garbage: what each part is read from.
INSTANTIATE_TEST_SUITE_P(
    OddForms, ParseAddressTable,
    ::testing::Values(
        // A text that begins with "." sets no node, even with a number later.
        ParseRow{".5:7/9", 0, 7, kept, kept}, ParseRow{".7", kept, kept, kept, 7},
        // White space in front of the node number: the number reader skips it,
        // but then no point is read behind the node.
        ParseRow{"2:250/\v101.5", 2, 250, 101, kept}, ParseRow{"\f101.5", kept, kept, 101, kept},
        ParseRow{"2:\v250/101.5", 2, 250, 101, 5},
        // A "/" anywhere in the text means a net is given, even before the colon.
        ParseRow{"1/2:3", 1, 3, kept, kept}, ParseRow{"7/:3", 7, 3, kept, kept},
        // The point after "." is a signed number; a "." without a number gives 0.
        ParseRow{"2:250/101.-1", 2, 250, 101, 65535}, ParseRow{"2:250/101.+3", 2, 250, 101, 3},
        ParseRow{"2:250/101.x", 2, 250, 101, 0}, ParseRow{"5.", kept, kept, 5, 0},
        ParseRow{"2:250.", 2, kept, 250, 0}, ParseRow{"2:.5", 2, kept, 0, 5},
        // Signs and garbage in front of numbers.
        // A sign in front of the node number keeps the point from being read.
        ParseRow{"-2:-3/-4.-5", 65534, 65533, 65532, kept},
        ParseRow{"-2:-3/-4", 65534, 65533, 65532, kept}, ParseRow{"+2:+3/+4", 2, 3, 4, kept},
        ParseRow{"x:y/z.w", 0, 0, 0, kept}, ParseRow{"all", kept, kept, 0, kept},
        ParseRow{"::", 0, kept, kept, kept}, ParseRow{"//", kept, 0, kept, kept},
        ParseRow{":", 0, kept, kept, kept}, ParseRow{"/", kept, 0, kept, kept},
        ParseRow{"2:/", 2, 0, kept, kept}, ParseRow{"..", kept, kept, kept, 0},
        ParseRow{".5.6", kept, kept, kept, 5}));

// Numbers keep their low 16 bits.
INSTANTIATE_TEST_SUITE_P(
    SixteenBitWrap, ParseAddressTable,
    ::testing::Values(
        ParseRow{"65536", kept, kept, 0, kept}, ParseRow{"65535", kept, kept, 65535, kept},
        ParseRow{"65537:65538/65539.65540", 1, 2, 3, 4},
        ParseRow{"-1:-1/-1.-1", 65535, 65535, 65535, kept},  // the node's sign: no point is read
        ParseRow{"-1:-1/-1.7", 65535, 65535, 65535, kept}, ParseRow{"1:2/3.-1", 1, 2, 3, 65535},
        ParseRow{"-65535", kept, kept, 1, kept}, ParseRow{"-65536", kept, kept, 0, kept},
        ParseRow{"70000", kept, kept, 4464, kept}, ParseRow{"32768", kept, kept, 32768, kept},
        // Beyond 32 bits: accumulated with wrap-around, low 16 bits kept.
        ParseRow{"4294967296", kept, kept, 0, kept}, ParseRow{"4294967297", kept, kept, 1, kept},
        ParseRow{"99999999999", kept, kept, 59391, kept},
        ParseRow{"-99999999999", kept, kept, 6145, kept},
        ParseRow{"123456789012345678901234567890", kept, kept, 2770, kept},
        ParseRow{"000000000000000000000000000000007", kept, kept, 7, kept}));

TEST(ParseAddress, PartsTheTextLeavesOutKeepTheirValues) {
    NodeAddress a{2, 250, 101, 5};
    parse_address("102", a);
    EXPECT_EQ(a, (NodeAddress{2, 250, 102, 5}));
    a = {2, 250, 101, 5};
    parse_address("2:250/102", a);
    EXPECT_EQ(a, (NodeAddress{2, 250, 102, 5}));
    a = {2, 250, 101, 5};
    parse_address("", a);
    EXPECT_EQ(a, (NodeAddress{2, 250, 101, 5}));
}

TEST(ParseAddress, BothFormsAgree) {
    NodeAddress whole = prior;
    std::uint16_t zone = prior.zone, net = prior.net, node = prior.node, point = prior.point;
    parse_address("3:4/5.6", whole);
    parse_address("3:4/5.6", zone, net, node, point);
    EXPECT_EQ(whole, (NodeAddress{zone, net, node, point}));
    EXPECT_EQ(whole, (NodeAddress{3, 4, 5, 6}));
}

// ---------------------------------------------------------------------------
// format_address
// ---------------------------------------------------------------------------

TEST(FormatAddress, LeavesOutPointZero) {
    EXPECT_EQ(format_address({2, 250, 101, 0}), "2:250/101");
    EXPECT_EQ(format_address({2, 250, 101, 5}), "2:250/101.5");
    EXPECT_EQ(format_address({0, 250, 101, 0}), "0:250/101");
    EXPECT_EQ(format_address({65535, 65535, 65535, 65535}), "65535:65535/65535.65535");
}

TEST(FormatAddress, PrintsUnsignedWithoutPaddingOrLeadingZeros) {
    EXPECT_EQ(format_address({0, 0, 0, 0}), "0:0/0");
    EXPECT_EQ(format_address({0, 0, 0, 1}), "0:0/0.1");
    EXPECT_EQ(format_address({32768, 32767, 65535, 0}), "32768:32767/65535");
    EXPECT_EQ(format_address({1, 2, 3, 65535}), "1:2/3.65535");
    EXPECT_EQ(format_address({65535, 65535, 65535, 65535}).size(), 23u);
}

TEST(FormatAddress, PrintsWhatParseAddressWrapped) {
    NodeAddress a{2, 250, 101, 0};
    parse_address("2:250/-1", a);
    EXPECT_EQ(format_address(a), "2:250/65535");
}

TEST(FormatAddress, EachCallGivesItsOwnText) {
    const std::string first = format_address({1, 2, 3, 4});
    const std::string second = format_address({5, 6, 7, 0});
    EXPECT_EQ(first, "1:2/3.4");
    EXPECT_EQ(second, "5:6/7");
}

// ---------------------------------------------------------------------------
// Equality
// ---------------------------------------------------------------------------

TEST(AddressEquality, AllFourPartsMustBeEqual) {
    const NodeAddress a{2, 250, 101, 0};
    const NodeAddress copy = a;
    EXPECT_EQ(a, copy);
    EXPECT_NE(a, (NodeAddress{2, 250, 101, 1}));  // a point is a node of its own
    EXPECT_NE((NodeAddress{2, 250, 101, 1}), a);
    EXPECT_NE(a, (NodeAddress{3, 250, 101, 0}));
    EXPECT_NE(a, (NodeAddress{2, 251, 101, 0}));
    EXPECT_NE(a, (NodeAddress{2, 250, 102, 0}));
    EXPECT_NE((NodeAddress{0, 0, 0, 0}), (NodeAddress{0, 0, 0, 65535}));
    EXPECT_EQ((NodeAddress{65535, 65535, 65535, 65535}), (NodeAddress{65535, 65535, 65535, 65535}));
    // Parts are not interchangeable.
    EXPECT_NE((NodeAddress{1, 2, 3, 4}), (NodeAddress{4, 3, 2, 1}));
    EXPECT_NE((NodeAddress{1, 2, 0, 0}), (NodeAddress{2, 1, 0, 0}));
}

}  // namespace
}  // namespace tarnwick
