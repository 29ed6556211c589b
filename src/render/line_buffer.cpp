#include "render/line_buffer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "render/hundredths.hpp"

namespace tarnwick {
namespace {

// Room for the digits of any Wide value.
constexpr std::size_t digits_room = 40;

// Room for "%.2f" of any double: a sign, 309 digits before the point for
// DBL_MAX, the point and two decimals.
constexpr std::size_t fixed_room = 320;

// Values above 64 bits are written in parts of 19 digits: ten to the 19th is
// the largest power of ten that fits in 64 bits.
constexpr std::size_t part_digits = 19;
constexpr std::uint64_t part_base = 10'000'000'000'000'000'000u;

// Writes the decimal digits of `value` at `first` and returns their end, as
// std::to_chars does for 64 bits.
char* decimal_chars(char* first, char* last, Wide value) {
    if (value <= UINT64_MAX)
        return std::to_chars(first, last, static_cast<std::uint64_t>(value)).ptr;
    char* low_first = decimal_chars(first, last, value / part_base);
    auto low = static_cast<std::uint64_t>(value % part_base);
    char* low_last = low_first + part_digits;
    for (char* p = low_last; p != low_first; low /= 10) *--p = static_cast<char>('0' + low % 10);
    return low_last;
}

// Fields written in place are padded to at most this width; wider ones take
// the long way.
constexpr std::size_t widest_padding = 32;
static_assert(address_room + widest_padding <= LineBuffer::piece_room);

// The report's own conversion, for what to_chars is not asked to do: NaNs and
// infinities, whose spelling and padding are the C library's to choose.
std::string fixed_by_printf(double value, std::size_t width, char pad) {
    const int field_width = static_cast<int>(width);
    const int length = pad == '0' ? std::snprintf(nullptr, 0, "%0*.02f", field_width, value)
                                  : std::snprintf(nullptr, 0, "%*.02f", field_width, value);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    if (pad == '0') {
        std::snprintf(text.data(), text.size(), "%0*.02f", field_width, value);
    } else {
        std::snprintf(text.data(), text.size(), "%*.02f", field_width, value);
    }
    text.pop_back();
    return text;
}

}  // namespace

// The characters of a number, with room after them for a copy of fixed size.
struct LineBuffer::NumberChars {
    char chars[24] = {};
    std::size_t size = 0;

    explicit NumberChars(std::uint64_t value)
        : size(static_cast<std::size_t>(std::to_chars(chars, std::end(chars), value).ptr - chars)) {
    }

    // A point and the two decimals of a count of hundredths below 100.
    void add_hundredths(unsigned hundredths) {
        chars[size] = '.';
        chars[size + 1] = static_cast<char>('0' + hundredths / 10);
        chars[size + 2] = static_cast<char>('0' + hundredths % 10);
        size += 3;
    }
};

LineBuffer::LineBuffer(ByteSink out, std::size_t capacity)
    : out_(out),
      capacity_(std::max<std::size_t>(capacity, 1)),
      buffer_(std::make_unique<char[]>(capacity_)) {}

LineBuffer::~LineBuffer() { write_gathered(); }

void LineBuffer::left(std::string_view text, std::size_t width) {
    append(text.data(), text.size());
    if (text.size() < width) fill(' ', width - text.size());
}

void LineBuffer::right(std::string_view text, std::size_t width) {
    if (text.size() < width) fill(' ', width - text.size());
    append(text.data(), text.size());
}

void LineBuffer::decimal(Wide value, std::size_t width) {
    if (value <= UINT64_MAX) {
        number_field(NumberChars(static_cast<std::uint64_t>(value)), false, width, ' ');
        return;
    }
    char digits[digits_room];
    const char* end = decimal_chars(digits, digits + sizeof digits, value);
    right(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
}

void LineBuffer::zero_padded(Wide value, std::size_t width) {
    if (value <= UINT64_MAX) {
        number_field(NumberChars(static_cast<std::uint64_t>(value)), false, width, '0');
        return;
    }
    char digits[digits_room];
    const char* end = decimal_chars(digits, digits + sizeof digits, value);
    const auto size = static_cast<std::size_t>(end - digits);
    if (size < width) fill('0', width - size);
    append(digits, size);
}

void LineBuffer::fixed(double value, std::size_t width) { fixed_field(value, width, ' '); }

void LineBuffer::zero_padded_fixed(double value, std::size_t width) {
    fixed_field(value, width, '0');
}

// The exact hundredths give the characters for all but the far ends of the
// double range, where std::to_chars with a precision gives what printf's
// "%.2f" gives in the C locale.
void LineBuffer::fixed_field(double value, std::size_t width, char pad) {
    if (const std::optional<std::uint64_t> hundredths = rounded_hundredths(value)) {
        NumberChars number(*hundredths / 100);
        number.add_hundredths(static_cast<unsigned>(*hundredths % 100));
        number_field(number, std::signbit(value), width, pad);
    } else if (std::isfinite(value)) {
        char chars[fixed_room];
        const char* end =
            std::to_chars(chars, chars + sizeof chars, value, std::chars_format::fixed, 2).ptr;
        const bool negative = chars[0] == '-';
        padded(
            std::string_view(chars, static_cast<std::size_t>(end - chars)).substr(negative ? 1 : 0),
            negative, width, pad);
    } else {
        text(fixed_by_printf(value, width, pad));
    }
}

// Right-aligned in `width` as printf pads a number: spaces before the sign,
// zeros between the sign and the characters. Where the buffer has room, the
// field is written in place with copies of fixed size, which need no library
// call; the bytes they touch past the field are overwritten by the next
// piece or never written out.
void LineBuffer::number_field(const NumberChars& number, bool negative, std::size_t width,
                              char pad) {
    static_assert(widest_padding + 1 + sizeof number.chars <= piece_room);
    char* const first = width <= widest_padding ? room() : nullptr;
    if (first == nullptr) {
        padded(std::string_view(number.chars, number.size), negative, width, pad);
        return;
    }
    const std::size_t sign = negative ? 1 : 0;
    const std::size_t size = sign + number.size;
    const std::size_t padding = width > size ? width - size : 0;
    std::memset(first, pad, widest_padding);
    if (negative) first[pad == '0' ? 0 : padding] = '-';
    std::memcpy(first + sign + padding, number.chars, sizeof number.chars);
    size_ += padding + size;
}

// The same field by appending, for a buffer of any size.
void LineBuffer::padded(std::string_view chars, bool negative, std::size_t width, char pad) {
    const std::size_t size = chars.size() + (negative ? 1 : 0);
    const std::size_t padding = width > size ? width - size : 0;
    if (pad != '0') fill(pad, padding);
    if (negative) text("-");
    if (pad == '0') fill('0', padding);
    append(chars.data(), chars.size());
}

void LineBuffer::percentage(const Percentage& percentage, std::size_t width, char pad) {
    if (percentage.whole <= UINT64_MAX) {
        NumberChars number(static_cast<std::uint64_t>(percentage.whole));
        number.add_hundredths(percentage.hundredths);
        // The width pads the whole part: the decimals come on top of it.
        number_field(number, false, width == 0 ? 0 : width + 3, pad);
        return;
    }
    if (pad == '0') {
        zero_padded(percentage.whole, width);
    } else {
        decimal(percentage.whole, width);
    }
    text(".");
    zero_padded(percentage.hundredths, 2);
}

void LineBuffer::grouped_digits(std::string_view digits, std::string_view separator) {
    if (separator.empty()) {
        text(digits);
        return;
    }
    std::size_t group = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (std::size_t at = 0; at < digits.size(); at += group, group = 3) {
        if (at != 0) text(separator);
        text(digits.substr(at, group));
    }
}

void LineBuffer::grouped(Wide value, std::string_view separator) {
    char digits[digits_room];
    const char* end = decimal_chars(digits, digits + sizeof digits, value);
    grouped_digits(std::string_view(digits, static_cast<std::size_t>(end - digits)), separator);
}

void LineBuffer::amount(std::uint64_t units, unsigned decimals, std::size_t width,
                        std::string_view separator) {
    char digits[digits_room];
    const char* end = decimal_chars(digits, digits + sizeof digits, units);
    const auto size = static_cast<std::size_t>(end - digits);
    const std::size_t length = amount_length(units, decimals);
    if (length < width) fill(' ', width - length);
    // At least one digit before the point: 5 units with 2 decimals are "0.05".
    const std::size_t whole = size > decimals ? size - decimals : 0;
    if (whole == 0) {
        text("0");
    } else {
        grouped_digits(std::string_view(digits, whole), separator);
    }
    if (decimals == 0) return;
    text(".");
    fill('0', decimals - (size - whole));
    append(digits + whole, size - whole);
}

std::size_t LineBuffer::amount_length(std::uint64_t units, unsigned decimals) {
    char digits[digits_room];
    const auto size =
        static_cast<std::size_t>(decimal_chars(digits, digits + sizeof digits, units) - digits);
    if (decimals == 0) return size;
    return std::max<std::size_t>(size > decimals ? size - decimals : 0, 1) + 1 + decimals;
}

void LineBuffer::address(const NodeAddress& address, std::size_t width) {
    if (char* const first = width <= widest_padding ? room() : nullptr) {
        char* const end = address_chars(first, address);
        std::memset(end, ' ', widest_padding);
        size_ += std::max(static_cast<std::size_t>(end - first), width);
        return;
    }
    char chars[address_room];
    const char* end = address_chars(chars, address);
    left(std::string_view(chars, static_cast<std::size_t>(end - chars)), width);
}

void LineBuffer::flush() { write_gathered(); }

// Fills the buffer, writes it and goes on, as often as the piece needs.
void LineBuffer::append_in_parts(const char* bytes, std::size_t size) {
    while (size > capacity_ - size_) {
        const std::size_t part = capacity_ - size_;
        std::memcpy(buffer_.get() + size_, bytes, part);
        size_ = capacity_;
        write_gathered();
        bytes += part;
        size -= part;
    }
    append(bytes, size);
}

void LineBuffer::fill_in_parts(char c, std::size_t count) {
    while (count > capacity_ - size_) {
        const std::size_t part = capacity_ - size_;
        std::memset(buffer_.get() + size_, c, part);
        size_ = capacity_;
        write_gathered();
        count -= part;
    }
    fill(c, count);
}

// A short write leaves the stream's error indicator set; the gathered bytes
// are dropped all the same, so that the buffer never grows.
void LineBuffer::write_gathered() {
    if (size_ != 0) out_.write(buffer_.get(), size_);
    size_ = 0;
}

}  // namespace tarnwick
