/*
 * Gathers output in a buffer of fixed size and passes it to the sink whenever it is full. Pieces
 * arrive either by copying, through append() and fill(), or by being formatted in place between
 * place() and placed(), with a scratch vector standing in when the room is short. Both ways fill
 * the buffer to its last byte before a write, so the capacity changes the number of writes but not
 * the bytes.
 */
#include "render/line_buffer.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "render/fields.hpp"

namespace tarnwick {

// A capacity of 0 is raised to 1, since append_in_parts() would otherwise move 0 bytes a turn and
// never end. capacity_ is declared before buffer_, so the allocation sees the raised value.
LineBuffer::LineBuffer(ByteSink out, std::size_t capacity)
    : out_(out),
      capacity_(std::max<std::size_t>(capacity, 1)),
      buffer_(std::make_unique<char[]>(capacity_)) {}

// Bytes may still be written here, so the stream behind the sink must outlive this object.
LineBuffer::~LineBuffer() { write_gathered(); }

void LineBuffer::left(std::string_view text, std::size_t width) {
    append(text.data(), text.size());
    if (text.size() < width) fill(' ', width - text.size());
}

void LineBuffer::right(std::string_view text, std::size_t width) {
    if (text.size() < width) fill(' ', width - text.size());
    append(text.data(), text.size());
}

void LineBuffer::grouped_digits(std::string_view digits, std::string_view separator) {
    if (separator.empty()) {
        text(digits);
        return;
    }
    // The first group takes the odd digits: 3894400 has 7, and 7 % 3 is 1, so the groups are 3,
    // 894 and 400. Each later group has three.
    std::size_t group = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (std::size_t at = 0; at < digits.size(); at += group, group = 3) {
        if (at != 0) text(separator);
        text(digits.substr(at, group));
    }
}

void LineBuffer::grouped(Wide value, std::string_view separator) {
    char digits[wide_digits_room];
    const char* end = decimal_chars(digits, value);
    grouped_digits(std::string_view(digits, static_cast<std::size_t>(end - digits)), separator);
}

void LineBuffer::amount(std::uint64_t units, unsigned decimals, std::size_t width,
                        std::string_view separator) {
    char digits[wide_digits_room];
    const char* end = decimal_chars(digits, units);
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
    // Zeros between the point and the digits there are: 5 units with 2 decimals have one digit and
    // no whole part, so 2 - 1 = 1 zero makes 0.05. For 12000 the count is 0.
    fill('0', decimals - (size - whole));
    append(digits + whole, size - whole);
}

// Has to agree with what amount() writes, which pads by it and whose callers size columns by it. 5
// units with 2 decimals count 1 + 1 + 2 = 4 characters.
std::size_t LineBuffer::amount_length(std::uint64_t units, unsigned decimals) {
    char digits[wide_digits_room];
    const auto size = static_cast<std::size_t>(decimal_chars(digits, units) - digits);
    if (decimals == 0) return size;
    return std::max<std::size_t>(size > decimals ? size - decimals : 0, 1) + 1 + decimals;
}

void LineBuffer::decimal(Wide value, std::size_t width) {
    // The room asked for is an upper bound; only the end pointer tells how much was used. Nothing
    // else may be appended between place() and placed(), as both start from the same size_.
    placed(decimal_field(place(decimal_field_room(width)), value, width, ' '));
}

void LineBuffer::zero_padded(Wide value, std::size_t width) {
    placed(decimal_field(place(decimal_field_room(width)), value, width, '0'));
}

void LineBuffer::fixed(double value, std::size_t width) {
    placed(fixed_field(place(fixed_field_room(width)), value, width, ' '));
}

void LineBuffer::zero_padded_fixed(double value, std::size_t width) {
    placed(fixed_field(place(fixed_field_room(width)), value, width, '0'));
}

void LineBuffer::percentage(const Percentage& percentage, std::size_t width, char pad) {
    placed(percentage_field(place(percentage_field_room(width)), percentage, width, pad));
}

void LineBuffer::address(const NodeAddress& address, std::size_t width) {
    const FormattedAddress text = address_text(address);
    placed(address_text_field(place(address_field_room(width)), text, width));
}

// The scratch grows to the largest piece met and is reused. in_scratch_ tells placed() that the
// end pointer belongs to the scratch and not to the buffer.
char* LineBuffer::place_in_scratch(std::size_t size) {
    if (scratch_.size() < size) scratch_.resize(size);
    in_scratch_ = true;
    return scratch_.data();
}

void LineBuffer::placed_from_scratch(const char* end) {
    in_scratch_ = false;
    append(scratch_.data(), static_cast<std::size_t>(end - scratch_.data()));
}

void LineBuffer::flush() { write_gathered(); }

// Fills the buffer, writes it and goes on, as often as the piece needs.
void LineBuffer::append_in_parts(const char* bytes, std::size_t size) {
    // With capacity 4, 3 bytes gathered and a piece of 6, this writes 4 bytes, then 4 more, and
    // leaves 1. A piece that exactly fills the buffer stays gathered until the next one.
    while (size > capacity_ - size_) {
        const std::size_t part = capacity_ - size_;
        std::memcpy(buffer_.get() + size_, bytes, part);
        size_ = capacity_;
        write_gathered();
        bytes += part;
        size -= part;
    }
    // The rest now fits, so append() copies it and does not come back here.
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
    // With nothing gathered the sink is not called, so a repeated flush costs nothing.
    if (size_ != 0) out_.write(buffer_.get(), size_);
    size_ = 0;
}

}  // namespace tarnwick
