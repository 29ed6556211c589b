// The messages of a packet: the report cut into parts at line ends, their
// subjects, and the kludges that address a netmail.
#include "post/messages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

// One text, the part size in bytes, and the parts expected; joined together, the parts give the
// text back.
struct SplitRow {
    std::string text;
    std::size_t part_size;
    std::vector<std::string> parts;
};

class LinesSplitOf : public ::testing::TestWithParam<SplitRow> {};

TEST_P(LinesSplitOf, CutsAtLineEndsWithinThePartSize) {
    const auto& row = GetParam();
    EXPECT_EQ(split_at_lines(row.text, row.part_size), row.parts);
    // The same text handed over a byte at a time is cut alike.
    ReportParts parts(row.part_size);
    // With single bytes a line arrives in pieces, so ReportParts has to carry an unfinished line
    // from call to call. finish() is called on an rvalue, so `parts` is not used afterwards.
    for (const char c : row.text) parts.add_lines(std::string_view(&c, 1));
    EXPECT_EQ(std::move(parts).finish(), row.parts);
}

// A size equal to the limit still fits: "ab\ncd\n" is 6 bytes, one part at 6 but two at 5. A line
// longer than the limit stays whole in a part of its own, as the 10 bytes of "long line\n" do at
// 4. Empty text gives one empty part, not none.
INSTANTIATE_TEST_SUITE_P(
    Reports, LinesSplitOf,
    ::testing::Values(SplitRow{"", 10, {""}}, SplitRow{"ab\n", 3, {"ab\n"}},
                      SplitRow{"ab\ncd\n", 5, {"ab\n", "cd\n"}},
                      SplitRow{"ab\ncd\n", 6, {"ab\ncd\n"}},
                      SplitRow{"a\nlong line\nb\n", 4, {"a\n", "long line\n", "b\n"}},
                      SplitRow{"a\nno end", 3, {"a\n", "no end"}},
                      SplitRow{"\n\n\n", 1, {"\n", "\n", "\n"}}));

// The address is zone, net, node and point; point 0 is the node itself and is left out when
// written, as 2:250/100.
const Poster poster{{2, 250, 100, 0}, "Tarnwick", "Hub", Charset::cp866};

TEST(EchomailParts, NumberEverySubjectAndKeepItWithinItsRoom) {
    PostStamp stamp{packet_time(0), 0xFFFFFFFF};
    const std::string subject(80, 'S');
    const auto parts = echomail_parts(poster, "A", subject, "a\nb\nc\n", 2, stamp);
    ASSERT_EQ(parts.size(), 3u);
    // The subject is cut to make room for the number: 65 characters and the 6 of " (1/3)" make 71,
    // which with the closing NUL fills the 72-byte subject field of a packed message.
    EXPECT_EQ(parts[0].subject, std::string(65, 'S') + " (1/3)");
    EXPECT_EQ(parts[2].subject, std::string(65, 'S') + " (3/3)");
    // Three parts take ffffffff, 00000000 and 00000001, and the caller's stamp is left at the next
    // free serial.
    EXPECT_EQ(stamp.serial, 2u);  // wrapped past the last serial
    EXPECT_NE(parts[0].text.find("\x01MSGID: 2:250/100 ffffffff\r"), std::string::npos);
    EXPECT_NE(parts[1].text.find("\x01MSGID: 2:250/100 00000000\r"), std::string::npos);
}

TEST(Netmail, ToANodeHasIntlWithoutPointKludges) {
    PostStamp stamp{packet_time(0), 7};
    const PackedMessage message = netmail(poster, {1, 2, 3, 0}, "Bill", "line\n", stamp);
    // INTL names the destination before the origin, and the newline of the text becomes a carriage
    // return. The literal is broken before CHRS because C is a hex digit and would be read as part
    // of the \x01 escape.
    EXPECT_EQ(message.text,
              "\x01INTL 1:2/3 2:250/100\r\x01MSGID: 2:250/100 00000007\r\x01TZUTC: 0000\r"
              "\x01"
              "CHRS: CP866 2\r\x01PID: Tarnwick 1.05\rline\r");
    EXPECT_EQ(message.attribute, attribute_private);
    // The name used when the call gives none.
    EXPECT_EQ(message.to_name, "Sysop");
}

TEST(Netmail, GoesToTheSysopItIsNamedFor) {
    PostStamp stamp{packet_time(0), 7};
    EXPECT_EQ(netmail(poster, {1, 2, 3, 0}, "Bill", "line\n", stamp, "Ann Plain").to_name,
              "Ann Plain");
}

struct PointKludgesRow {
    const char* name;
    NodeAddress hub;
    NodeAddress to;
    std::vector<std::string> kludges;  // the point kludges the netmail carries, in order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type; failures then show the row's name.
void PrintTo(const PointKludgesRow& row, std::ostream* os) { *os << row.name; }

class PointKludges : public ::testing::TestWithParam<PointKludgesRow> {};

// FMPT exactly when the hub is a point, TOPT exactly when the payer is.
TEST_P(PointKludges, NameThePointsAtEitherEnd) {
    const PointKludgesRow& row = GetParam();
    PostStamp stamp{packet_time(0), 7};
    const Poster from_hub{row.hub, "Tarnwick", "Hub", Charset::latin1};
    const std::string text = netmail(from_hub, row.to, "Bill", "line\n", stamp).text;
    std::vector<std::string> kludges;
    // FMPT is split from its \x01 because F is a hex digit; T is not, so TOPT needs no break.
    // Kludges are collected in the order of this list, so a row with both must name FMPT first.
    for (const char* kludge : {"\x01"
                               "FMPT ",
                               "\x01TOPT "}) {
        // The copy runs from after the \x01 up to the carriage return, so "\x01FMPT 7\r" gives the
        // 6 characters "FMPT 7".
        const std::size_t at = text.find(kludge);
        if (at != std::string::npos)
            kludges.push_back(text.substr(at + 1, text.find('\r', at) - at - 1));
    }
    EXPECT_EQ(kludges, row.kludges);
}

// The four pairings of node and point; NodeToPoint sends to a point of the hub's own node, which
// still needs TOPT.
INSTANTIATE_TEST_SUITE_P(
    Addresses, PointKludges,
    ::testing::Values(
        PointKludgesRow{"NodeToNode", {2, 250, 100, 0}, {2, 250, 101, 0}, {}},
        PointKludgesRow{"PointToNode", {2, 250, 100, 7}, {2, 250, 101, 0}, {"FMPT 7"}},
        PointKludgesRow{"NodeToPoint", {2, 250, 100, 0}, {2, 250, 100, 1}, {"TOPT 1"}},
        PointKludgesRow{"PointToPoint", {2, 250, 100, 7}, {2, 250, 101, 3}, {"FMPT 7", "TOPT 3"}}));

// The number after the name is the level: 2 for the single-byte charsets, 4 for UTF-8.
TEST(Chrs, NamesEveryCharsetWithItsLevel) {
    EXPECT_EQ(chrs_value(Charset::latin1), "LATIN-1 2");
    EXPECT_EQ(chrs_value(Charset::cp437), "CP437 2");
    EXPECT_EQ(chrs_value(Charset::cp850), "CP850 2");
    EXPECT_EQ(chrs_value(Charset::cp866), "CP866 2");
    EXPECT_EQ(chrs_value(Charset::koi8_r), "KOI8-R 2");
    EXPECT_EQ(chrs_value(Charset::utf8), "UTF-8 4");
}

}  // namespace
}  // namespace tarnwick
