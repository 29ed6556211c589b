#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "format/node_address.hpp"
#include "render/address_texts.hpp"
#include "report/percent.hpp"
#include "report/wide.hpp"
#include "tool/byte_sink.hpp"

namespace tarnwick {

/// Collects report lines in one large buffer and hands it to its sink (a
/// stream, with fwrite, or memory) when it is full and on flush(), so that a line costs no stdio
/// call and no format parsing. It is the one writer of the report's numbers for every format: each
/// appender gives exactly the bytes of the printf conversion its comment names, as the report's
/// formats use it (a width of 0 pads nothing).
///
/// While a LineBuffer is in use, write to its stream only through it (or
/// flush() first): bytes written around it would come out of order.
class LineBuffer {
  public:
    static constexpr std::size_t default_capacity = std::size_t{64} * 1024;

    /// `capacity` is the number of bytes gathered before a write; any size
    /// of at least 1 gives the same output, only in more or fewer writes.
    explicit LineBuffer(ByteSink out, std::size_t capacity = default_capacity);
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;
    /// Writes what is still gathered.
    ~LineBuffer();

    /// The bytes as they are: the literal parts of a format.
    void text(std::string_view bytes) { append(bytes.data(), bytes.size()); }

    /// "%-Ns" of `text` with N = `width`: spaces after it up to the width.
    void left(std::string_view text, std::size_t width);

    /// "%Ns" of `text` with N = `width`: spaces before it up to the width.
    void right(std::string_view text, std::size_t width);

    /// "%Ns" of the decimal digits of `value`, exact beyond 64 bits.
    void decimal(Wide value, std::size_t width = 0);

    /// At least `width` digits, zeros in front: "%02u" of a value for width 2.
    void zero_padded(Wide value, std::size_t width);

    /// "%N.02f" of `value` with N = `width`.
    void fixed(double value, std::size_t width = 0);

    /// "%0N.02f" of `value` with N = `width`.
    void zero_padded_fixed(double value, std::size_t width);

    /// The whole part padded to `width` with `pad` (spaces as "%Ns" pads,
    /// zeros as "%0Nd" does), a point and the two-digit hundredths.
    void percentage(const Percentage& percentage, std::size_t width = 0, char pad = ' ');

    /// The decimal digits of `value` with `separator` between groups of
    /// three, as a page shows a large figure: "3 894 400" with a space.
    void grouped(Wide value, std::string_view separator);

    /// "%Ns" of `units` in units of the last of `decimals` decimals: 12000
    /// with 2 decimals is "120.00", with 0 it is "12000". A `separator`
    /// groups the whole part's digits by three; the width counts none.
    void amount(std::uint64_t units, unsigned decimals, std::size_t width = 0,
                std::string_view separator = {});

    /// The number of characters amount() writes for `units` with no width.
    static std::size_t amount_length(std::uint64_t units, unsigned decimals);

    /// "%-Ns" of the address text.
    void address(const NodeAddress& address, std::size_t width = 0);

    /// The text of `address`, formatted once for all the rows that name it:
    /// for address_text_field(). Valid until the next call.
    FormattedAddress address_text(const NodeAddress& address) {
        return address_texts_.text(address);
    }

    /// Where a piece of at most `size` bytes is written in place, by the
    /// writers of render/fields.hpp (the bytes they touch past a field count
    /// in `size`); placed() takes the piece's end. Where the buffer has less
    /// room left, the piece is written aside and placed() appends it, so
    /// that any capacity gives the same bytes in the same writes. A line
    /// written whole this way pays for one check of the room.
    char* place(std::size_t size) {
        if (capacity_ - size_ >= size) return buffer_.get() + size_;
        return place_in_scratch(size);
    }
    /// The piece that place() gave room for ends at `end`.
    void placed(const char* end) {
        if (in_scratch_) {
            placed_from_scratch(end);
        } else {
            size_ = static_cast<std::size_t>(end - buffer_.get());
        }
    }

    /// Writes what is gathered. A write that falls short leaves the stream's
    /// error indicator set, which the run checks once at its end.
    void flush();

  private:
    // Inline, because nearly every piece fits and most have a constant size;
    // only the piece that fills the buffer takes the long way.
    void append(const char* bytes, std::size_t size) {
        if (size > capacity_ - size_) {
            append_in_parts(bytes, size);
        } else if (size != 0) {  // an empty view may hold no pointer
            std::memcpy(buffer_.get() + size_, bytes, size);
            size_ += size;
        }
    }
    void fill(char c, std::size_t count) {
        if (count > capacity_ - size_) {
            fill_in_parts(c, count);
        } else {
            std::memset(buffer_.get() + size_, c, count);
            size_ += count;
        }
    }
    void append_in_parts(const char* bytes, std::size_t size);
    void fill_in_parts(char c, std::size_t count);
    char* place_in_scratch(std::size_t size);
    void placed_from_scratch(const char* end);
    void grouped_digits(std::string_view digits, std::string_view separator);
    void write_gathered();

    ByteSink out_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    AddressTexts address_texts_;
    std::vector<char> scratch_;  ///< a placed piece that the buffer has no room for
    bool in_scratch_ = false;
};

}  // namespace tarnwick
