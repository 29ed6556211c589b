#include "render/line_buffer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

LineBuffer::LineBuffer(std::FILE* out, std::size_t capacity)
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
    char digits[digits_room];
    const char* end = decimal_chars(digits, digits + sizeof digits, value);
    right(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
}

void LineBuffer::zero_padded(Wide value, std::size_t width) {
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

// The exact hundredths give the digits for all but the far ends of the
// double range, where std::to_chars with a precision gives what printf's
// "%.2f" gives in the C locale. Zeros go between the sign and the digits,
// spaces before the sign.
void LineBuffer::fixed_field(double value, std::size_t width, char pad) {
    char chars[fixed_room];
    char* end = chars;
    if (const std::optional<std::uint64_t> hundredths = rounded_hundredths(value)) {
        if (std::signbit(value)) *end++ = '-';
        end = std::to_chars(end, chars + sizeof chars, *hundredths / 100).ptr;
        *end++ = '.';
        *end++ = static_cast<char>('0' + *hundredths % 100 / 10);
        *end++ = static_cast<char>('0' + *hundredths % 10);
    } else if (std::isfinite(value)) {
        end = std::to_chars(chars, chars + sizeof chars, value, std::chars_format::fixed, 2).ptr;
    } else {
        text(fixed_by_printf(value, width, pad));
        return;
    }
    const auto size = static_cast<std::size_t>(end - chars);
    if (size >= width) {
        append(chars, size);
    } else if (pad == ' ') {
        fill(' ', width - size);
        append(chars, size);
    } else {
        const std::size_t sign = chars[0] == '-' ? 1 : 0;
        append(chars, sign);
        fill('0', width - size);
        append(chars + sign, size - sign);
    }
}

void LineBuffer::percentage(const Percentage& percentage, std::size_t width, char pad) {
    if (pad == '0') {
        zero_padded(percentage.whole, width);
    } else {
        decimal(percentage.whole, width);
    }
    text(".");
    zero_padded(percentage.hundredths, 2);
}

void LineBuffer::amount(std::uint64_t units, unsigned decimals, std::size_t width) {
    char digits[digits_room];
    const char* end = decimal_chars(digits, digits + sizeof digits, units);
    const auto size = static_cast<std::size_t>(end - digits);
    if (decimals == 0) {
        right(std::string_view(digits, size), width);
        return;
    }
    // At least one digit before the point: 5 units with 2 decimals are "0.05".
    const std::size_t whole = size > decimals ? size - decimals : 0;
    const std::size_t zeros = size > decimals ? 0 : decimals - size;
    const std::size_t length = std::max<std::size_t>(whole, 1) + 1 + decimals;
    if (length < width) fill(' ', width - length);
    if (whole == 0) {
        text("0.");
        fill('0', zeros);
    } else {
        append(digits, whole);
        text(".");
    }
    append(digits + whole, size - whole);
}

void LineBuffer::address(const NodeAddress& address, std::size_t width) {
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
    if (size_ != 0) std::fwrite(buffer_.get(), 1, size_, out_);
    size_ = 0;
}

}  // namespace tarnwick
