/*
 * Checks that LineBuffer and the text and CSV renderers write the same bytes as the expected text,
 * which comes from snprintf, the printed_ helpers or literals. Small helpers run a callback on a
 * fresh buffer or renderer, finish the output and return what arrived as a string. The
 * parameterised suites send node rows, node totals and area figures through both renderers, while
 * the later tests call the appenders directly. A capacity argument runs through the helpers, so
 * the same output can be forced through tiny buffers. Where a helper reads the stream's error
 * flag, it does so after flush() or report_ends().
 */
#include "render/line_buffer.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "capture.hpp"
#include "render/csv_report.hpp"
#include "render/text_report.hpp"
#include "report_lines.hpp"

namespace tarnwick {
namespace testing {

// Names a case by its figures in the test's output.
void PrintTo(const NodeRowFigures& r, std::ostream* out) {
    *out << printed_address(r.address) << " " << r.bytes_out << "/" << r.area_bytes_out << " "
         << r.msgs_out << "/" << r.area_msgs_out;
}

// GoogleTest looks PrintTo up through the argument's own namespace, so this stands here and not in
// the unnamed namespace below. Without it a failing case would be named by a dump of its bytes.
void PrintTo(const AreaFigures& a, std::ostream* out) {
    *out << a.name << " " << a.bytes_in << "/" << a.total_bytes_in << " " << a.msgs_in << "/"
         << a.total_msgs_in;
}

}  // namespace testing

namespace {

using testing::AreaFigures;
using testing::NodeRowFigures;
using testing::NodeTotalFigures;
using testing::printed_address;

// The largest 64-bit counter. A hundred times this value no longer fits 64 bits, which is what
// makes it useful in the percentage cases.
constexpr std::uint64_t max64 = UINT64_MAX;

// Everything written through a LineBuffer of `capacity` bytes, flushed.
std::string buffered(const std::function<void(LineBuffer&)>& write,
                     std::size_t capacity = LineBuffer::default_capacity) {
    // The flush comes before ferror because bytes still held in the buffer have not been tried on
    // the stream yet. Left to the destructor, a failed last write would come after the check.
    return testing::capture([&](std::FILE* out) {
        LineBuffer line(out, capacity);
        write(line);
        line.flush();
        EXPECT_EQ(std::ferror(out), 0);
    });
}

// What the text renderer writes through a line buffer of `capacity` bytes.
std::string rendered(const std::function<void(TextReport&)>& write,
                     std::size_t capacity = LineBuffer::default_capacity) {
    // report_ends() has to run before the error flag is read, for the same reason as the flush in
    // buffered().
    return testing::capture([&](std::FILE* out) {
        TextReport report(out, true, capacity);
        write(report);
        report.report_ends();
        EXPECT_EQ(std::ferror(out), 0);
    });
}

// The same, written into memory rather than a stream.
std::string rendered_in_memory(const std::function<void(TextReport&)>& write,
                               std::size_t capacity) {
    // The string is declared outside the inner block so that it outlives the report writing to it.
    // The block ends the report before the return, so whatever its destructor may still do to the
    // string is done by then.
    std::string memory;
    {
        TextReport report(memory, true, capacity);
        write(report);
        report.report_ends();
    }
    return memory;
}

// What the CSV renderer writes through a line buffer of `capacity` bytes.
std::string rendered_csv(const std::function<void(CsvReport&)>& write,
                         std::size_t capacity = LineBuffer::default_capacity) {
    return testing::capture([&](std::FILE* out) {
        CsvReport report(out, Charset::latin1, capacity);
        write(report);
        report.report_ends();
        EXPECT_EQ(std::ferror(out), 0);
    });
}

// Leaving out the last argument gives an address with point 0: address(9, 901, 3) is the node
// itself, address(9, 901, 7, 1) a point under node 7.
NodeAddress address(std::uint16_t zone, std::uint16_t net, std::uint16_t node,
                    std::uint16_t point = 0) {
    return NodeAddress{zone, net, node, point};
}

// Cost shares where "%.2f" has to decide: exact ties that must go to even,
// decimal ties that are not exact in binary, the neighbours of each, and the
// far ends of the double range.
std::vector<double> cost_share_values() {
    // 4503599627370495.5 is the last double that can hold a fraction at all, just under 2^52. The
    // literal 9007199254740993.0 is 2^53 + 1, which no double holds, so it is stored as
    // 9007199254740992. 1e22 is the largest power of ten a double holds exactly, and 1e23 is
    // already rounded.
    std::vector<double> values = {0.0,
                                  std::numeric_limits<double>::denorm_min(),
                                  DBL_MIN,
                                  0.001,
                                  0.01,
                                  0.5,
                                  1.5,
                                  2.5,
                                  9.99,
                                  13.333333333333334,
                                  17.283950617283949,
                                  33.333333333333336,
                                  86.666666666666671,
                                  100.0,
                                  150.0,
                                  999.99,
                                  40000.0,
                                  123456.785,
                                  4503599627370495.5,
                                  9007199254740993.0,
                                  1e20,
                                  1e22,
                                  1e23,
                                  1e300,
                                  DBL_MAX};
    // 0.125, 0.375, 0.625 and 1.125 are exact in binary, so they are true ties and go to the even
    // hundredth: 0.12, 0.38, 0.62 and 1.12. The others are stored slightly off the tie and follow
    // the side they fall on: 2.675 lies just below and gives 2.67, 0.005 lies just above and gives
    // 0.01.
    const double boundaries[] = {0.005, 0.015, 0.125, 0.375,  0.625,  0.995,  1.005,
                                 1.125, 2.675, 9.995, 10.005, 99.995, 999.995};
    for (double b : boundaries) {
        values.push_back(b);
        // One step down and one step up must leave the tie: around 0.125 the lower neighbour gives
        // 0.12 and the upper one 0.13. Code that multiplies by 100 and rounds carelessly loses
        // this difference.
        values.push_back(std::nextafter(b, 0.0));
        values.push_back(std::nextafter(b, DBL_MAX));
    }
    return values;
}

// Never a cost share, but the appenders must not break on them either.
std::vector<double> odd_values() {
    // A negative value that rounds to zero keeps its sign in printf, so both -0.0 and -0.001 come
    // out as -0.00. The two NaNs differ in the sign bit alone, which printf may show as well.
    return {-0.0,
            -0.001,
            -0.005,
            -1.5,
            -99.995,
            -DBL_MAX,
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(),
            -std::numeric_limits<double>::quiet_NaN()};
}

// The parameter is one cost figure, which the tests place in each cost field in turn.
class CostShareLines : public ::testing::TestWithParam<double> {};

TEST_P(CostShareLines, NodeRowMatchesPrintf) {
    const double v = GetParam();
    // The first row carries v as its first cost and the second row as its last, with an ordinary
    // figure in the other field. A mistake in one column, or a long number pushing its neighbour,
    // shows either way.
    for (const NodeRowFigures& row :
         {NodeRowFigures{address(9, 901, 3), 4, 20, 5, 27, v, 17.283950617283949},
          NodeRowFigures{address(9, 901, 7, 1), 1, 7, 5, 27, 0.125, v}}) {
        EXPECT_EQ(rendered([&](TextReport& report) { render_node_row(report, row); }),
                  printed_node_row(row));
        EXPECT_EQ(rendered_csv([&](CsvReport& report) { render_node_row(report, row); }),
                  printed_csv_node_row(row));
    }
}

TEST_P(CostShareLines, NodeTotalMatchesPrintf) {
    const double v = GetParam();
    // The same exchange of places as for the node rows: v is the first cost of one total and the
    // second cost of the other.
    for (const NodeTotalFigures& row : {NodeTotalFigures{address(9, 901, 3), v, 0.0},
                                        NodeTotalFigures{address(9, 901, 3), 86.67, v}}) {
        EXPECT_EQ(rendered([&](TextReport& report) { render_node_total(report, row); }),
                  printed_node_total(row));
        EXPECT_EQ(rendered_csv([&](CsvReport& report) { render_node_total(report, row); }),
                  printed_csv_node_total(row));
    }
}

// Both instantiations run the same two tests. Their prefixes, Shares and Odd, become part of the
// test names and must stay different within the suite. ValuesIn copies the values, so passing a
// temporary vector is fine.
INSTANTIATE_TEST_SUITE_P(Shares, CostShareLines, ::testing::ValuesIn(cost_share_values()));
INSTANTIATE_TEST_SUITE_P(Odd, CostShareLines, ::testing::ValuesIn(odd_values()));

// The cases vary the address and the counters and name no costs, which the CostShareLines suites
// cover.
class CounterRows : public ::testing::TestWithParam<NodeRowFigures> {};

TEST_P(CounterRows, NodeRowMatchesPrintf) {
    const NodeRowFigures& row = GetParam();
    EXPECT_EQ(rendered([&](TextReport& report) { render_node_row(report, row); }),
              printed_node_row(row));
    EXPECT_EQ(rendered_csv([&](CsvReport& report) { render_node_row(report, row); }),
              printed_csv_node_row(row));
}

TEST_P(CounterRows, NodeTotalAddressMatchesPrintf) {
    // Reuses the row's address and counters in a total. Both costs are held at 0.0, so a mismatch
    // here points to the address or the counters.
    const NodeTotalFigures total{GetParam().address, 0.0, 0.0, GetParam().bytes_out,
                                 GetParam().msgs_out};
    EXPECT_EQ(rendered([&](TextReport& report) { render_node_total(report, total); }),
              printed_node_total(total));
    EXPECT_EQ(rendered_csv([&](CsvReport& report) { render_node_total(report, total); }),
              printed_csv_node_total(total));
}

// Every field at, below and beyond its width, and percentages past 100 and
// past 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CounterRows,
    ::testing::Values(NodeRowFigures{address(0, 0, 0), 0, 0, 1, 1},
                      NodeRowFigures{address(1, 2, 3, 4), 1, 1, 1, 1},
                      NodeRowFigures{address(12345, 1234, 12, 3), 999999, 999999, 999999, 999999},
                      NodeRowFigures{address(12345, 1234, 123, 4), 1000000, 1000000, 3, 3},
                      NodeRowFigures{address(65535, 65535, 65535, 65535), 7, 7, 27, 27},
                      NodeRowFigures{address(65535, 65535, 65535), 2, 2, 3, 3},
                      NodeRowFigures{address(2, 250, 100), 1, 1, 10000, 10001},
                      NodeRowFigures{address(2, 250, 100), 400, 400, 1, 1},
                      NodeRowFigures{address(2, 250, 100), max64, max64, max64, max64},
                      NodeRowFigures{address(2, 250, 100), max64 - 1, max64 - 1, max64, max64},
                      NodeRowFigures{address(2, 250, 100), max64, max64, 1, 7},
                      NodeRowFigures{address(2, 250, 100), max64 / 3, 6000000000, 3, 9000000000}));

class AreaLines : public ::testing::TestWithParam<AreaFigures> {};

// The two forms differ in shape: the text report gives an area several lines, the CSV report one
// row, hence the two expected helpers.
TEST_P(AreaLines, MatchPrintf) {
    const AreaFigures& area = GetParam();
    EXPECT_EQ(rendered([&](TextReport& report) { render_area_lines(report, area); }),
              printed_area_lines(area));
    EXPECT_EQ(rendered_csv([&](CsvReport& report) { render_area_lines(report, area); }),
              printed_csv_area_row(area));
}

// SWAP.SHOP takes 2 of 6 and 10 of 30, a third each time. The empty name comes with totals of 0,
// and A has one total of 0 beside one of 14, so a share without a value is met alone and next to a
// real one. OVER reaches 150 percent with 3 of 2. WIDE has counters on both sides of a change in
// length, 999999 and 1000000, then 99999999 and 100000000.
INSTANTIATE_TEST_SUITE_P(Cases, AreaLines,
                         ::testing::Values(AreaFigures{"SWAP.SHOP", true, 2, 2, 10, 10, 6, 30},
                                           AreaFigures{"QUIET.AREA", false, 1, 0, 3, 0, 6, 30},
                                           AreaFigures{"", false, 0, 0, 0, 0, 0, 0},
                                           AreaFigures{"A", false, 5, 5, 7, 7, 0, 14},
                                           AreaFigures{"OVER", false, 3, 3, 3, 2, 2, 2},
                                           AreaFigures{"MANY", false, 400, 400, 400, 400, 1, 1},
                                           AreaFigures{"WIDE", false, 999999, 1000000, 99999999,
                                                       100000000, 3, 3},
                                           AreaFigures{"AN.AREA.NAME.OF.THIRTY.LETTERS", true,
                                                       max64, max64, max64, max64, 1, 7}));

// What the row batch gives through printf, for comparing buffer sizes.
const std::vector<NodeRowFigures> batch = {
    NodeRowFigures{address(9, 901, 3), 4, 20, 5, 27, 53.333333333333336, 49.382716049382715},
    NodeRowFigures{address(9, 901, 7, 1), 1, 7, 5, 27, 13.333333333333334, 17.283950617283949},
    NodeRowFigures{address(65535, 65535, 65535, 65535), max64, max64, 1, 1, DBL_MAX, 1e300}};

// Wider than the report's own fields: zeros go between the sign and the
// digits, while NaNs and infinities keep printf's spaces.
TEST(LineBuffer, ZeroPaddedFixedPadsLikePrintfInAnyWidth) {
    // At width 9, -1.5 must give "-00001.50" in the zero-padded form and "    -1.50" in the other.
    // 1e20 is longer than the field and comes out in full both times.
    for (double v : {0.125, -1.5, -0.0, 1e20, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::quiet_NaN()}) {
        // 1e20 makes the longest text: 24 characters on each side of the bar, 49 in all.
        char expected[64];
        const int length = std::snprintf(expected, sizeof expected, "%09.02f|%9.02f", v, v);
        EXPECT_EQ(buffered([&](LineBuffer& line) {
                      line.zero_padded_fixed(v, 9);
                      line.text("|");
                      line.fixed(v, 9);
                  }),
                  std::string(expected, static_cast<std::size_t>(length)))
            << v;
    }
}

// Gives the expected text for write_fixed() below. The two must treat pad alike: '0' asks for
// zeros, and any other character means spaces.
std::string printed_fixed(double value, std::size_t width, char pad) {
    // With two decimals -DBL_MAX takes 313 characters: the sign, 309 digits, the point and two
    // more digits. The random doubles can come near that. The array has to hold the whole text,
    // because the string is built from the length snprintf returns, and that length counts
    // characters that did not fit.
    char text[400];
    // The zero flag is part of the format itself, so each pad needs its own. The star takes its
    // width as an int, hence the cast.
    const int length =
        pad == '0' ? std::snprintf(text, sizeof text, "%0*.02f", static_cast<int>(width), value)
                   : std::snprintf(text, sizeof text, "%*.02f", static_cast<int>(width), value);
    return std::string(text, static_cast<std::size_t>(length));
}

// Chooses the appender at run time, so that one loop over pads can cover both.
void write_fixed(LineBuffer& line, double value, std::size_t width, char pad) {
    if (pad == '0') {
        line.zero_padded_fixed(value, width);
    } else {
        line.fixed(value, width);
    }
}

// Where the exact hundredths meet printf's rounding: exact binary ties, the
// decimal ties binary cannot hold, the ends of the 64-bit range of
// hundredths, and values that round to a signed zero.
TEST(LineBuffer, FixedMatchesPrintfOnTheEdgesOfRounding) {
    // Doubles of this size are 32 apart. 2^64 / 100 is stored as 184467440737095520, whose
    // hundredths pass 2^64. The double below it is 184467440737095488, and its
    // 18446744073709548800 hundredths still fit 64 bits.
    const double largest_exact = std::nextafter(0x1p64 / 100, 0.0);
    // The small negatives round differently: -0.001 gives -0.00, while the double nearest -0.005
    // lies a little beyond the tie and gives -0.01.
    for (const double v : {0.125,
                           0.375,
                           2.5 / 100,
                           1.005,
                           2.675,
                           0.015,
                           99.995,
                           100.0,
                           largest_exact,
                           0x1p64 / 100,
                           std::nextafter(0x1p64 / 100, DBL_MAX),
                           -largest_exact,
                           std::numeric_limits<double>::denorm_min(),
                           DBL_MIN,
                           -0.0,
                           -0.001,
                           -0.005,
                           -0.0050000001,
                           1e-300,
                           1e16,
                           9.5,
                           123.455,
                           1e17}) {
        for (const char pad : {' ', '0'}) {
            // Width 0 asks for no padding. At width 6 the text 0.12 gets two pad characters, "
            // 0.12" or "000.12", and a number longer than its field is written whole.
            for (const std::size_t width : {0u, 5u, 6u, 9u}) {
                EXPECT_EQ(buffered([&](LineBuffer& line) { write_fixed(line, v, width, pad); }),
                          printed_fixed(v, width, pad))
                    << v << " pad '" << pad << "' width " << width;
            }
        }
    }
}

// Doubles from random bits, once as they come (mostly far outside the range
// of exact hundredths) and once with the exponent drawn within it.
TEST(LineBuffer, FixedMatchesPrintfForRandomDoubles) {
    // The seed is fixed and the standard defines this generator's sequence, so every run tests the
    // same 40000 doubles and a failure can be repeated.
    std::mt19937_64 random(1992);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        // Raw bits may also form a NaN or an infinity. That does no harm, since the comparison is
        // between texts and not between numbers.
        values.push_back(std::bit_cast<double>(bits));
        // The biased exponent runs from 953 to 1082, which is 2^-70 up to 2^59 for the leading
        // bit. It never reaches 0 or 0x7ff, so these values are neither subnormal nor NaN nor
        // infinite.
        const std::uint64_t exponent = 1023 - 70 + random() % 130;
        // Clears the eleven exponent bits and puts the drawn exponent in their place, keeping the
        // sign and the fraction of the raw value.
        values.push_back(
            std::bit_cast<double>((bits & ~(std::uint64_t{0x7ff} << 52)) | exponent << 52));
    }
    for (const char pad : {' ', '0'}) {
        // All values go through a single buffer, one per line, so numbers start at ever different
        // places in it. The lines are then read back in the order they were written.
        const std::string written = buffered([&](LineBuffer& line) {
            for (const double v : values) {
                write_fixed(line, v, 6, pad);
                line.text("\n");
            }
        });
        std::istringstream lines(written);
        std::string line;
        for (const double v : values) {
            std::getline(lines, line);
            // ASSERT stops at the first mismatch, as one wrong rounding rule could otherwise
            // report thousands. The hexadecimal form in the message gives the exact double, which
            // a shortened decimal would hide.
            ASSERT_EQ(line, printed_fixed(v, 6, pad)) << std::hexfloat << v;
        }
    }
}

// The parameter is the buffer's capacity in bytes, and 0 is among the values.
class BufferCapacity : public ::testing::TestWithParam<std::size_t> {};

// A field split across two writes comes out the same as one written whole.
TEST_P(BufferCapacity, GivesTheSameBytesAsOneLargeBuffer) {
    // The expected text is built without any LineBuffer capacity, so each size is held against the
    // same bytes. The last row of the batch has costs of over 300 characters, far longer than the
    // small buffers.
    std::string expected;
    for (const NodeRowFigures& row : batch) expected += printed_node_row(row);
    // One callback serves both targets, so the stream and the string in memory must agree for the
    // same capacity.
    const auto rows = [&](TextReport& report) {
        for (const NodeRowFigures& row : batch) render_node_row(report, row);
    };
    EXPECT_EQ(rendered(rows, GetParam()), expected);
    EXPECT_EQ(rendered_in_memory(rows, GetParam()), expected);
    std::string expected_csv;
    for (const NodeRowFigures& row : batch) expected_csv += printed_csv_node_row(row);
    EXPECT_EQ(rendered_csv(
                  [&](CsvReport& report) {
                      for (const NodeRowFigures& row : batch) render_node_row(report, row);
                  },
                  GetParam()),
              expected_csv);
}

// "a" padded on the right to 100 leaves 99 spaces and "b" padded on the left to 100 brings 99
// more, hence the 198 between them. The 7 gets 99 zeros. Padding, like text, must therefore be
// able to go out in several pieces.
TEST_P(BufferCapacity, PadsAndCopiesBeyondItsSize) {
    const std::string long_text(300, 'x');
    EXPECT_EQ(buffered(
                  [&](LineBuffer& line) {
                      line.left("a", 100);
                      line.right("b", 100);
                      line.text(long_text);
                      line.zero_padded(7, 100);
                  },
                  GetParam()),
              "a" + std::string(198, ' ') + "b" + long_text + std::string(99, '0') + "7");
}

// With capacity 0 there is no room to hold even one byte, and the output must still be complete
// and in order.
INSTANTIATE_TEST_SUITE_P(Sizes, BufferCapacity,
                         ::testing::Values(0, 1, 2, 7, 64, 313, LineBuffer::default_capacity));

// Nothing reaches the stream until the buffer is full or flushed, and the
// full buffer goes out whole.
TEST(LineBuffer, WritesWhenFullAndOnFlush) {
    // Filled inside the callback, where the stream is open, and compared after capture() has
    // returned.
    std::string seen_on_stream;
    const std::string all = testing::capture([&](std::FILE* out) {
        // The first ten bytes fit, so the stream is still at 0. Of the next ten, six fill the
        // buffer and 16 bytes go out together, leaving four behind. The flush brings the position
        // to 20.
        LineBuffer line(out, 16);
        line.text("0123456789");
        seen_on_stream += std::to_string(std::ftell(out)) + " ";
        line.text("0123456789");
        seen_on_stream += std::to_string(std::ftell(out)) + " ";
        line.flush();
        seen_on_stream += std::to_string(std::ftell(out));
    });
    EXPECT_EQ(seen_on_stream, "0 16 20");
    EXPECT_EQ(all, "01234567890123456789");
}

TEST(LineBuffer, DestructorWritesWhatIsLeft) {
    // There is no flush here on purpose: the buffer is destroyed when the callback returns, while
    // the stream is still open for its last bytes.
    EXPECT_EQ(testing::capture([](std::FILE* out) {
                  LineBuffer line(out);
                  line.text("left over\n");
              }),
              "left over\n");
}

TEST(LineBuffer, FailedWriteLeavesTheStreamInError) {
    // A stream opened for reading refuses writes, which gives a failing target without filling a
    // disk.
    std::FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    {
        // With room for four bytes, the first text cannot simply wait in the buffer. The calls
        // after it show that appending and flushing still return once a write has failed.
        LineBuffer line(read_only, 4);
        line.text("more than four bytes");
        line.text("x");
        line.flush();
        EXPECT_NE(std::ferror(read_only), 0);
    }
    // Asked again after the destructor has run, which must not clear the error for whoever owns
    // the stream.
    EXPECT_NE(std::ferror(read_only), 0);
    std::fclose(read_only);
}

// printf has no conversion for 128 bits: the digits are written down.
TEST(LineBuffer, DecimalOnBothSidesOfSixtyFourBits) {
    // Taking Wide as the parameter type lets plain integers and 128-bit values share one helper.
    const auto digits = [](Wide value, std::size_t width) {
        return buffered([&](LineBuffer& line) { line.decimal(value, width); });
    };
    EXPECT_EQ(digits(0, 0), "0");
    EXPECT_EQ(digits(7, 3), "  7");
    EXPECT_EQ(digits(UINT64_MAX, 0), "18446744073709551615");
    // The value has to become Wide before the addition, as UINT64_MAX + 1 in 64 bits would wrap to
    // 0.
    EXPECT_EQ(digits(Wide{UINT64_MAX} + 1, 0), "18446744073709551616");
    EXPECT_EQ(digits(Wide{UINT64_MAX} * 100, 8), "1844674407370955161500");
    // The largest 128-bit value has 39 digits, so width 40 adds exactly one space.
    EXPECT_EQ(digits(~Wide{0}, 40), " 340282366920938463463374607431768211455");
    // Holds the test helper itself to the same written digits, so that expected texts made with it
    // can be relied on.
    EXPECT_EQ(testing::decimal_text(~Wide{0}), "340282366920938463463374607431768211455");
}

// An amount is its units with a point before the last `decimals` digits,
// as printf writes the whole part and the zero-padded rest.
std::string printed_amount(std::uint64_t units, unsigned decimals, std::size_t width) {
    // The scale is ten to the power of decimals, and it splits the units by division and
    // remainder. 12000 with 2 decimals gives 120 and 0, printed 120.00; 5 gives 0 and 5, printed
    // 0.05 thanks to the zero padding.
    std::uint64_t scale = 1;
    for (unsigned i = 0; i < decimals; ++i) scale *= 10;
    char number[64];
    // Without decimals there must be no point either, so this case needs its own format.
    if (decimals == 0) {
        std::snprintf(number, sizeof number, "%llu", static_cast<unsigned long long>(units));
    } else {
        std::snprintf(number, sizeof number, "%llu.%0*llu",
                      static_cast<unsigned long long>(units / scale), static_cast<int>(decimals),
                      static_cast<unsigned long long>(units % scale));
    }
    // The width applies to the finished number, point included. It has to stay below 80, or
    // snprintf would cut the field.
    char field[80];
    std::snprintf(field, sizeof field, "%*s", static_cast<int>(width), number);
    return field;
}

// The length amount() writes with no width, which sizes the BILL table's column.
TEST(LineBuffer, AmountLengthIsWhatAmountWrites) {
    // The length must count the zeros that fill up a small amount: 5 units with 6 decimals are
    // written as 0.000005, eight characters for a single digit.
    for (const std::uint64_t units :
         {std::uint64_t{0}, std::uint64_t{5}, std::uint64_t{12000}, std::uint64_t{999999}, max64}) {
        for (unsigned decimals = 0; decimals <= 6; ++decimals) {
            EXPECT_EQ(LineBuffer::amount_length(units, decimals),
                      buffered([&](LineBuffer& line) { line.amount(units, decimals); }).size())
                << units << " with " << decimals << " decimals";
        }
    }
}

// Groups of three from the right, the separator between them; an amount
// groups its whole part only.
TEST(LineBuffer, GroupsDigitsByThreeWithTheSeparator) {
    // The leading group may have one to three digits and no separator stands before it: 999 stays
    // as it is and 1000 becomes 1_000.
    const auto grouped = [](Wide value) {
        return buffered([&](LineBuffer& line) { line.grouped(value, "_"); });
    };
    EXPECT_EQ(grouped(0), "0");
    EXPECT_EQ(grouped(999), "999");
    EXPECT_EQ(grouped(1000), "1_000");
    EXPECT_EQ(grouped(3894400), "3_894_400");
    EXPECT_EQ(grouped(123456789012), "123_456_789_012");
    EXPECT_EQ(grouped(Wide{UINT64_MAX} + 1), "18_446_744_073_709_551_616");
    // An empty separator leaves the digits as decimal() would write them.
    EXPECT_EQ(buffered([](LineBuffer& line) { line.grouped(3894400, ""); }), "3894400");
    const auto amount = [](std::uint64_t units, unsigned decimals) {
        // Grouping looks at the whole part after the split. 99999 with 2 decimals has 999 before
        // the point and gets no separator, while 100000 has 1000 and gets one. The six decimals of
        // 123_456_789.123456 stay together.
        return buffered([&](LineBuffer& line) { line.amount(units, decimals, 0, "_"); });
    };
    EXPECT_EQ(amount(12345678900, 2), "123_456_789.00");
    EXPECT_EQ(amount(123456789123456, 6), "123_456_789.123456");
    EXPECT_EQ(amount(100000, 2), "1_000.00");
    EXPECT_EQ(amount(99999, 2), "999.99");
    EXPECT_EQ(amount(5, 2), "0.05");
    EXPECT_EQ(amount(1234567, 0), "1_234_567");
}

TEST(LineBuffer, AmountMatchesPrintfForEveryNumberOfDecimals) {
    for (const std::uint64_t units :
         {std::uint64_t{0}, std::uint64_t{5}, std::uint64_t{12000}, std::uint64_t{85125},
          std::uint64_t{999999}, std::uint64_t{1000000}, max64}) {
        for (unsigned decimals = 0; decimals <= 6; ++decimals) {
            // Width 10 pads the short amounts, but max64 needs at least 20 characters and must
            // come out uncut.
            for (const std::size_t width : {std::size_t{0}, std::size_t{10}}) {
                EXPECT_EQ(buffered([&](LineBuffer& line) { line.amount(units, decimals, width); }),
                          printed_amount(units, decimals, width))
                    << units << " with " << decimals << " decimals, width " << width;
            }
        }
    }
}

// One percentage as whole part and hundredths, the field for its whole part, and the text
// expected, which also names the case.
struct PercentageCase {
    Percentage percentage;
    std::size_t width;
    char pad;
    const char* text;
};

void PrintTo(const PercentageCase& c, std::ostream* out) { *out << c.text; }

class PercentageText : public ::testing::TestWithParam<PercentageCase> {};

// The three forms the report writes: "%02d.%02d" of an area's share, "%3s.%02u"
// of a node's part, and the bare "W.HH" of the machine-readable forms.
TEST_P(PercentageText, PadsTheWholePartOnly) {
    // Width and pad stop at the point, and the hundredths take two digits in each case: {5, 7} in
    // width 3 gives "  5.07".
    const PercentageCase& c = GetParam();
    EXPECT_EQ(buffered([&](LineBuffer& line) { line.percentage(c.percentage, c.width, c.pad); }),
              c.text);
}

// A whole part longer than its field widens it, as 100 does in width 2. The last case has a whole
// part past 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Forms, PercentageText,
    ::testing::Values(
        PercentageCase{{0, 0}, 2, '0', "00.00"}, PercentageCase{{5, 7}, 2, '0', "05.07"},
        PercentageCase{{100, 0}, 2, '0', "100.00"}, PercentageCase{{5, 7}, 3, ' ', "  5.07"},
        PercentageCase{{1500, 5}, 3, ' ', "1500.05"}, PercentageCase{{5, 7}, 0, ' ', "5.07"},
        PercentageCase{{0, 0}, 0, ' ', "0.00"},
        PercentageCase{{Wide{UINT64_MAX} * 100, 99}, 0, ' ', "1844674407370955161500.99"}));

// Digits are written from the right end of a field whose width comes from
// the count of digits: every count's first and last value, and its
// neighbours, against printf, in widths that pad, fit and overflow, the
// widest padded in place and one wider.
TEST(LineBuffer, DecimalMatchesPrintfAtEveryCountOfDigits) {
    std::vector<std::uint64_t> values = {
        0, 1, UINT32_MAX - 1, UINT32_MAX, std::uint64_t{UINT32_MAX} + 1, max64 - 1, max64};
    // The powers run from 1 to 10^19, the largest that 64 bits hold. For 1000 the values are 999,
    // 1000, 1001 and 1999, so the step from three digits to four is met from both sides.
    for (std::uint64_t power = 1, k = 0; k < 20; ++k, power *= 10) {
        for (const std::uint64_t v : {power - 1, power, power + 1, 2 * power - 1})
            values.push_back(v);
    }
    for (const std::uint64_t v : values) {
        for (const std::size_t width : {0u, 1u, 6u, 8u, 19u, 20u, 32u, 33u}) {
            // The longest expected text is two fields of 33 characters, each with its bar, 68 in
            // all.
            char expected[128];
            std::snprintf(expected, sizeof expected, "%*llu|%0*llu|", static_cast<int>(width),
                          static_cast<unsigned long long>(v), static_cast<int>(width),
                          static_cast<unsigned long long>(v));
            EXPECT_EQ(buffered([&](LineBuffer& line) {
                          // The bars mark where each field ends. For 7 in width 6 the whole text
                          // is "     7|000007|".
                          line.decimal(v, width);
                          line.text("|");
                          line.zero_padded(v, width);
                          line.text("|");
                      }),
                      expected)
                << v << " width " << width;
        }
    }
}

// Hundredths on both sides of 2^32, where the split into whole and
// hundredths changes its arithmetic.
TEST(LineBuffer, FixedMatchesPrintfAroundTwoToThe32Hundredths) {
    // 2^32 hundredths are 42949672.96, so 42949672.95 is the last value below the change.
    // 42949672.955 lies between the two, and its rounding decides which side it lands on. The last
    // two values have the same leading digits at a tenth and at ten times the size.
    for (const double v : {42949672.94, 42949672.95, 42949672.955, 42949672.96, 42949673.0,
                           std::nextafter(42949672.95, 0.0), 4294967.295, 429496729.5}) {
        for (const char pad : {' ', '0'}) {
            EXPECT_EQ(buffered([&](LineBuffer& line) { write_fixed(line, v, 6, pad); }),
                      printed_fixed(v, 6, pad))
                << v;
        }
    }
}

// "%-Ns" of the address text, against printf's "%u:%u/%u" and "%u:%u/%u.%u".
TEST(LineBuffer, AddressMatchesPrintfInAnyWidth) {
    for (const NodeAddress& a : {address(0, 0, 0), address(1, 2, 3, 4), address(2, 250, 100),
                                 address(65535, 65535, 65535, 65535), address(65535, 65535, 65535),
                                 address(10, 0, 9, 0)}) {
        // The longest address, 65535:65535/65535.65535, has 23 characters: it overflows width 15,
        // fills 23 exactly and gets one space in 24.
        for (const std::size_t width : {0u, 15u, 23u, 24u}) {
            char expected[64];
            // The bar after the field makes the trailing spaces part of the comparison.
            std::snprintf(expected, sizeof expected, "%-*s|", static_cast<int>(width),
                          printed_address(a).c_str());
            EXPECT_EQ(buffered([&](LineBuffer& line) {
                          line.address(a, width);
                          line.text("|");
                      }),
                      expected);
        }
        // format_address() must give the same text as the appender, without any field around it.
        EXPECT_EQ(format_address(a), printed_address(a));
    }
}

}  // namespace
}  // namespace tarnwick
