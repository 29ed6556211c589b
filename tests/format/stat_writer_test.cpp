/*
 * Checks that what StatWriter writes is what the walker reads back, and that its bytes, record
 * lengths and address parsing are right in themselves. The round trip gives the same records to
 * the writer and to a model that predicts the walker's log, then compares the two at every length
 * the file can be cut to. The model works from the sizes of the pieces and never looks at the
 * written bytes. The other tests look at bytes directly, since a writer and a reader sharing a
 * mistake would still agree.
 */
#include "format/stat_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "walk_log.hpp"

namespace tarnwick {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// What the walker must give for a file written here, built from what the
// test writes, piece by piece: where each piece of a record lies, the lines
// it gives once whole, and the line it gives when the file ends inside it.
class ExpectedWalk {
  public:
    // Adds two pieces, the record header and the area header. The record length only appears in
    // the expected line and moves no offset, so an odd value must not disturb the walk.
    void area(std::uint16_t record_length, const std::string& name, std::uint32_t msgs_in,
              std::uint32_t bytes_in, std::uint16_t area_type, std::uint16_t node_count) {
        // Taken before record_header() moves end_, because the area's line names the start of the
        // record, while a short area header is reported 4 bytes further on.
        const std::size_t start = end_;
        record_header();
        add(StatAreaHeader::size,
            {"area @" + std::to_string(start) + " \"" + name +
             "\" msgs_in=" + std::to_string(msgs_in) + " bytes_in=" + std::to_string(bytes_in) +
             " nodes=" + std::to_string(node_count) + " type=" + std::to_string(area_type) +
             " length=" + std::to_string(record_length)},
            [](std::size_t at, std::size_t got) {
                return "short area header @" + std::to_string(at) + ": " + std::to_string(got) +
                       " of 42";
            });
        nodes_left_ = node_count;
        node_count_ = node_count;
        // A block without nodes ends with its area header, so the line joins that piece; otherwise
        // node() adds it to the last node record.
        if (node_count == 0) pieces_.back().lines.push_back("block end");
    }

    // Must follow area() and be called exactly node_count times: one call too many would wrap
    // nodes_left_ from 0 to 65535, and one too few would leave out the block's end.
    void node(const std::string& address, std::uint32_t msgs_out, std::uint32_t bytes_out) {
        const std::size_t start = end_;
        // Worked out before the count goes down: with 2 nodes declared and 2 left, 2 - 2 + 1 gives
        // "1 of 2".
        const std::string number =
            std::to_string(node_count_ - nodes_left_ + 1) + " of " + std::to_string(node_count_);
        add(StatNodeRecord::size,
            {"node @" + std::to_string(start) + " " + address + " " + std::to_string(msgs_out) +
             " " + std::to_string(bytes_out)},
            [number](std::size_t at, std::size_t got) {
                // The number is captured by value, since this runs from cut_at(), long after
                // node() has returned.
                return "short node record " + number + " @" + std::to_string(at) + ": " +
                       std::to_string(got) + " of 16";
            });
        if (--nodes_left_ == 0) pieces_.back().lines.push_back("block end");
    }

    void other(std::uint16_t record_type, std::uint16_t record_length) {
        // Shared by the whole and the cut form, which differ only in the bytes skipped. It already
        // holds the record's offset, so the cut form ignores the position of the body passed to
        // it.
        const std::string what = "other @" + std::to_string(end_) +
                                 " type=" + std::to_string(record_type) +
                                 " length=" + std::to_string(record_length) + " skipped=";
        record_header();
        add(record_length, {what + std::to_string(record_length)},
            [what](std::size_t, std::size_t got) { return what + std::to_string(got); });
    }

    /// The walk of the file's first `length` bytes.
    Lines cut_at(std::size_t length) const {
        Lines lines;
        for (const Piece& piece : pieces_) {
            // Finds the first piece that does not fit. Pieces lie end to end and all earlier ones
            // fit, so length is at least piece.start and the subtraction cannot wrap. With a
            // header at 9, a cut at 11 gives "short record header @9: 2 of 4" and a cut at 9 gives
            // "end @9".
            if (piece.start + piece.size > length) {
                lines.push_back(piece.cut_line(piece.start, length - piece.start));
                return lines;
            }
            lines.insert(lines.end(), piece.lines.begin(), piece.lines.end());
        }
        // Reached only when every piece fits, which for lengths up to size() means the uncut file.
        lines.push_back("end @" + std::to_string(length));
        return lines;
    }

    std::size_t size() const { return end_; }

  private:
    using CutLine = std::function<std::string(std::size_t at, std::size_t got)>;

    // A stretch of the file that the walker needs whole: lines are used when it is, cut_line when
    // the file ends inside it, with the piece's start and the bytes that are left.
    struct Piece {
        std::size_t start;
        std::size_t size;
        Lines lines;
        CutLine cut_line;
    };

    // Nothing of a record is known before its header is whole; a file that
    // ends where a header would start has simply ended.
    void record_header() {
        add(StatRecordHeader::size, {}, [](std::size_t at, std::size_t got) {
            return got == 0 ? "end @" + std::to_string(at)
                            : "short record header @" + std::to_string(at) + ": " +
                                  std::to_string(got) + " of 4";
        });
    }

    void add(std::size_t size, Lines lines, CutLine cut_line) {
        // Each piece starts where the last one ended; cut_at() relies on this order without gaps.
        pieces_.push_back({end_, size, std::move(lines), std::move(cut_line)});
        end_ += size;
    }

    std::vector<Piece> pieces_;
    // Both the offset of the next piece and the size of the file so far.
    std::size_t end_ = 0;
    std::uint16_t nodes_left_ = 0;
    std::uint16_t node_count_ = 0;
};

// Writes the same records to the writer and to the expectation.
struct RoundTrip {
    // Both members must be given the same calls in the same order, which is why records are added
    // through the methods below.
    StatWriter writer;
    ExpectedWalk expected;

    // Without a record_length the writer gives the one writers should:
    // 42 + 16 × node_count.
    RoundTrip& area(std::optional<std::uint16_t> record_length, const std::string& name,
                    std::uint32_t msgs_in, std::uint32_t bytes_in, std::uint16_t area_type,
                    std::uint16_t node_count, bool count_given) {
        // Without a given count, the writer has to arrive at node_count from the nodes added after
        // this call, so the calls to node() must match it.
        const std::optional<std::uint16_t> count =
            count_given ? std::optional(node_count) : std::nullopt;
        if (record_length) {
            writer.area_with_length(*record_length, name, msgs_in, bytes_in, area_type, count);
        } else {
            writer.area(name, msgs_in, bytes_in, area_type, count);
        }
        // The cast keeps the low 16 bits, the same wrap that is expected of the writer.
        expected.area(record_length.value_or(static_cast<std::uint16_t>(42 + 16 * node_count)),
                      name, msgs_in, bytes_in, area_type, node_count);
        return *this;
    }
    RoundTrip& node(const std::string& address, std::uint32_t msgs_out, std::uint32_t bytes_out) {
        // The writer gets the parsed address and the model the text itself, so parsing, storing
        // and formatting must together give back the same text.
        writer.node(address_from_text(address), msgs_out, bytes_out);
        expected.node(address, msgs_out, bytes_out);
        return *this;
    }
    RoundTrip& other(std::uint16_t record_type, std::uint16_t record_length) {
        writer.other(record_type, record_length);
        expected.other(record_type, record_length);
        return *this;
    }
};

// Every field at its widest and at values whose bytes all differ, names of
// 30 bytes, none, and bytes of 0x80 and up, node counts counted and given,
// record lengths given (however odd) and filled in.
RoundTrip sample() {
    // The records come to 298 bytes, from the 9 of the first record to the 5 of the last. The
    // lengths 0xBEEF and 0 fit no block of these sizes and show that the walker goes by the node
    // count.
    RoundTrip file;
    file.other(65535, 5)
        .area(0xBEEF, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 4294967295u, 0x01020304u, 65535, 2, false)
        .node("65535:65535/65535.65535", 4294967295u, 0x0A0B0C0Du)
        .node("1:2/3", 0, 0)
        .other(0, 0)
        .area(0, "", 0, 0, 1, 0, true)
        .area(std::nullopt, "\xE4RGER.\x80\xFF", 7, 700, 0, 1, true)
        .node("0:0/0.1", 1, 99)
        .area(std::nullopt, "COUNTED", 1, 100, 1, 3, false)
        .node("1:1/1", 1, 100)
        .node("1:1/2", 0, 0)
        .node("1:1/3", 0, 0)
        .other(3, 1);
    return file;
}

TEST(StatWriter, WalkerReadsBackEveryFieldAtEveryLength) {
    const RoundTrip file = sample();
    const Bytes whole = file.writer.bytes();
    // Fatal, because with different sizes the predicted offsets would mean nothing.
    ASSERT_EQ(whole.size(), file.expected.size());
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        // A copy holding just these bytes, so nothing after the cut is within the walker's view.
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(testing::walk_log(cut), file.expected.cut_at(length)) << "length " << length;
    }
}

// Little-endian whatever the machine: the reader agreeing with the writer
// would not show two that agree on the wrong order.
TEST(StatWriter, WritesNumbersLeastSignificantByteFirst) {
    const Bytes bytes = StatWriter()
                            .area("A", 0x04030201u, 0x08070605u, 0x0A09)
                            .node({0x0C0B, 0, 0, 0}, 0, 0)
                            .bytes();
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 0);
    // The numbers start after the 4-byte record header and the 30-byte name, at offset 34: two of
    // 32 bits, then the node count, here 1 as counted, then the area type. The first number of the
    // node's address follows at 46.
    EXPECT_EQ(Bytes(bytes.begin() + 34, bytes.begin() + 46),
              (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 1, 0, 9, 10}));
    EXPECT_EQ(Bytes(bytes.begin() + 46, bytes.begin() + 48), (Bytes{11, 12}));
}

TEST(StatWriter, WritesTheSameBytesToAStream) {
    const StatWriter writer = sample().writer;
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(writer.write(stream));
    std::rewind(stream);
    // One byte more than expected: fread coming back one short shows that the stream holds nothing
    // after the record bytes. The spare byte is dropped before the comparison.
    Bytes read(writer.bytes().size() + 1);
    EXPECT_EQ(std::fread(read.data(), 1, read.size(), stream), read.size() - 1);
    std::fclose(stream);
    read.pop_back();
    EXPECT_EQ(read, writer.bytes());
}

// nodes_written is how many node records are added, and node_count what the block is told to
// declare; nullopt leaves the counting to the writer.
struct LengthCase {
    const char* name;
    std::uint16_t nodes_written;
    std::optional<std::uint16_t> node_count;
    std::uint16_t record_length;
};

class AreaRecordLength : public ::testing::TestWithParam<LengthCase> {};

// 42 + 16 × node_count, of the node_count the block declares, in the 16 bits
// of the field: past 4,093 nodes only its low bits.
TEST_P(AreaRecordLength, IsWhatWritersShouldGive) {
    const LengthCase& c = GetParam();
    StatWriter writer;
    writer.area("A", 1, 100, 0, c.node_count);
    for (std::uint16_t i = 0; i < c.nodes_written; ++i) writer.node({1, 1, i, 0}, 0, 0);
    // A record after the block closes it, so the length is checked on a block that is no longer
    // the last thing written.
    const Bytes bytes = writer.other(7, 0).bytes();
    // Bytes 2 and 3 hold the length, low byte first. The shift binds tighter than the |, and both
    // bytes are widened to int before it.
    EXPECT_EQ(bytes[2] | bytes[3] << 8, c.record_length);
}

// 4,093 nodes give 42 + 65,488 = 65,530, which still fits. One more gives 65,546, and less 65,536
// that leaves 10. CountGivenNotNodesWritten declares 3 but writes 1, and its 90 = 42 + 48 follows
// the declared count.
INSTANTIATE_TEST_SUITE_P(Cases, AreaRecordLength,
                         ::testing::Values(LengthCase{"NoNodes", 0, std::nullopt, 42},
                                           LengthCase{"NodesCounted", 2, std::nullopt, 74},
                                           LengthCase{"CountGivenNotNodesWritten", 1, 3, 90},
                                           LengthCase{"LargestThatFits", 0, 4093, 65530},
                                           LengthCase{"FirstThatWrapsGiven", 0, 4094, 10},
                                           LengthCase{"FirstThatWrapsCounted", 4094, std::nullopt,
                                                      10},
                                           LengthCase{"MostNodes", 0, 65535, 26}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(StatWriter, RefusesANameLongerThanItsField) {
    // 31 is one past the limit; the round trip above covers a name of exactly 30 bytes.
    EXPECT_THROW(StatWriter().area(std::string(31, 'A'), 0, 0), std::invalid_argument);
}

// Without an address, the text must be refused with std::invalid_argument.
struct AddressCase {
    const char* text;
    std::optional<NodeAddress> address;
};

class AddressText : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressText, IsReadStrictly) {
    const AddressCase& c = GetParam();
    if (c.address) {
        EXPECT_EQ(address_from_text(c.text), *c.address);
    } else {
        EXPECT_THROW(address_from_text(c.text), std::invalid_argument);
    }
}

// A missing point reads as 0, but a dot with no number after it is refused. 65536 is one past 16
// bits and must not wrap to 0, and a minus sign is refused rather than converted to a large
// unsigned number.
INSTANTIATE_TEST_SUITE_P(Cases, AddressText,
                         ::testing::Values(AddressCase{"2:250/101", NodeAddress{2, 250, 101, 0}},
                                           AddressCase{"2:250/105.1", NodeAddress{2, 250, 105, 1}},
                                           AddressCase{"65535:65535/65535.65535",
                                                       NodeAddress{65535, 65535, 65535, 65535}},
                                           AddressCase{"65536:1/1", std::nullopt},
                                           AddressCase{"2:250", std::nullopt},
                                           AddressCase{"2:250/x", std::nullopt},
                                           AddressCase{"2:250/1.", std::nullopt},
                                           AddressCase{"-1:250/1", std::nullopt}));

}  // namespace
}  // namespace tarnwick
