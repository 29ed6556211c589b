#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "format/node_address.hpp"
#include "render/address_texts.hpp"
#include "render/hundredths.hpp"
#include "report/percent.hpp"
#include "report/wide.hpp"

namespace tarnwick {

// The report's fields written straight into memory, each giving exactly the
// bytes of the printf conversion its comment names and returning their end.
// A writer may touch bytes past the field's end (fixed-size copies, which
// the next piece overwrites), never more than its *_room from `at`: the
// caller has made that much room (LineBuffer::place()). The usual fields
// are written inline, so that a line of them written together compiles to
// straight code; what is rare (128-bit values, negative or huge doubles)
// is written out of line.

/// How far past a field's end a writer below may touch.
inline constexpr std::size_t field_slack = 32;

/// Room for the digits of any Wide value.
inline constexpr std::size_t wide_digits_room = 40;

/// Room for "%.2f" of any double: a sign, 309 digits before the point for
/// DBL_MAX, the point and two decimals.
inline constexpr std::size_t fixed_chars_room = 320;

/// Writes the decimal digits of `value` at `first`, at most 39 of them, and
/// returns their end.
char* decimal_chars(char* first, Wide value);

namespace field_parts {

// "00" to "99", the digits of a number taken two at a time: each pair as
// the two bytes of a 16-bit word in the machine's order, so that a pair is
// one load and one store.
inline constexpr std::array<std::uint16_t, 100> digit_pairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (unsigned i = 0; i < 100; ++i) {
        const unsigned first = '0' + i / 10;
        const unsigned second = '0' + i % 10;
        pairs[i] = static_cast<std::uint16_t>(
            std::endian::native == std::endian::little ? first | second << 8 : first << 8 | second);
    }
    return pairs;
}();

inline constexpr std::array<std::uint64_t, 20> powers_of_ten = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The number of decimal digits of `value`, 1 for 0: the bit width gives it
// or one less (1233 / 4096 is just below log10(2)), which one comparison
// with a power of ten settles.
inline std::size_t decimal_digits(std::uint64_t value) {
    const std::size_t estimate = static_cast<std::size_t>(std::bit_width(value | 1)) * 1233 >> 12;
    return estimate + ((value | 1) >= powers_of_ten[estimate] ? 1 : 0);
}

// What a field is padded with, in one fixed-size copy for the usual field.
inline constexpr std::array<char, field_slack> spaces = [] {
    std::array<char, field_slack> chars{};
    chars.fill(' ');
    return chars;
}();
inline constexpr std::array<char, field_slack> zeros = [] {
    std::array<char, field_slack> chars{};
    chars.fill('0');
    return chars;
}();

// Fills [at, at + size) with `pad`, and up to field_slack bytes.
inline void pad_field(char* at, std::size_t size, char pad) {
    if (size <= field_slack) {
        std::memcpy(at, pad == '0' ? zeros.data() : spaces.data(), field_slack);
    } else {
        std::memset(at, pad, size);
    }
}

// Writes the digits of `value` so that they end just before `last`, two at
// a time from the right, and returns where they begin. Counts fit in 32
// bits nearly always, whose division by 100 is a multiplication and a shift.
template <std::unsigned_integral Value>
char* digits_before(char* last, Value value) {
    while (value >= 100) {
        last -= 2;
        std::memcpy(last, &digit_pairs[value % 100], 2);
        value /= 100;
    }
    if (value >= 10) {
        last -= 2;
        std::memcpy(last, &digit_pairs[value], 2);
    } else {
        *--last = static_cast<char>('0' + value);
    }
    return last;
}

// Whole units and the hundredths left of a count of hundredths.
template <std::unsigned_integral Value>
std::pair<std::uint64_t, unsigned> split_hundredths(Value hundredths) {
    return {hundredths / 100, static_cast<unsigned>(hundredths % 100)};
}

// Marks a number_field() with no point and decimals.
inline constexpr unsigned no_hundredths = 100;

// Right-aligned in `width` as printf pads a number: spaces before the sign,
// zeros between the sign and the characters. The characters are the digits
// of `whole`, then, unless `hundredths` is no_hundredths, a point and its two
// digits, written from the right end of the field, whose width is known
// before any digit is.
inline char* number_field(char* at, std::uint64_t whole, unsigned hundredths, bool negative,
                          std::size_t width, char pad) {
    const std::size_t chars =
        decimal_digits(whole) + (hundredths == no_hundredths ? 0 : 3) + (negative ? 1 : 0);
    const std::size_t size = std::max(width, chars);
    pad_field(at, size, pad);
    char* last = at + size;
    if (hundredths != no_hundredths) {
        last -= 3;
        last[0] = '.';
        std::memcpy(last + 1, &digit_pairs[hundredths], 2);
    }
    char* const first = whole <= UINT32_MAX ? digits_before(last, static_cast<std::uint32_t>(whole))
                                            : digits_before(last, whole);
    if (negative) *(pad == '0' ? at : first - 1) = '-';
    return at + size;
}

// The rare fields, out of line.
char* wide_decimal_field(char* at, Wide value, std::size_t width, char pad);
char* wide_percentage_field(char* at, const Percentage& percentage, std::size_t width, char pad);
char* unrounded_fixed_field(char* at, double value, std::size_t width, char pad);

}  // namespace field_parts

/// The bytes as they are: the literal parts of a format.
inline char* text_field(char* at, std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
    return at + bytes.size();
}

constexpr std::size_t decimal_field_room(std::size_t width) {
    return std::max(width, wide_digits_room + 3) + field_slack;
}
/// "%Ns" of the decimal digits of `value` with `pad` ' ' (exact beyond 64
/// bits), "%0Nd" with '0'; N = `width`.
inline char* decimal_field(char* at, Wide value, std::size_t width, char pad) {
    if (value > UINT64_MAX) return field_parts::wide_decimal_field(at, value, width, pad);
    return field_parts::number_field(at, static_cast<std::uint64_t>(value),
                                     field_parts::no_hundredths, false, width, pad);
}

constexpr std::size_t fixed_field_room(std::size_t width) {
    return std::max(width, fixed_chars_room) + field_slack;
}
/// "%N.02f" of `value` with `pad` ' ', "%0N.02f" with '0'; N = `width`.
inline char* fixed_field(char* at, double value, std::size_t width, char pad) {
    const std::optional<std::uint64_t> hundredths = rounded_hundredths(value);
    if (!hundredths || std::signbit(value)) {
        return field_parts::unrounded_fixed_field(at, value, width, pad);
    }
    // Shares of a total are below 2^32 hundredths, whose division is cheaper.
    const auto [whole, part] =
        *hundredths <= UINT32_MAX
            ? field_parts::split_hundredths(static_cast<std::uint32_t>(*hundredths))
            : field_parts::split_hundredths(*hundredths);
    return field_parts::number_field(at, whole, part, false, width, pad);
}

constexpr std::size_t percentage_field_room(std::size_t width) {
    return decimal_field_room(width) + 3;
}
/// The whole part padded to `width` with `pad` (spaces as "%Ns" pads,
/// zeros as "%0Nd" does), a point and the two-digit hundredths.
inline char* percentage_field(char* at, const Percentage& percentage, std::size_t width, char pad) {
    if (percentage.whole > UINT64_MAX) {
        return field_parts::wide_percentage_field(at, percentage, width, pad);
    }
    // The width pads the whole part: the decimals come on top of it.
    return field_parts::number_field(at, static_cast<std::uint64_t>(percentage.whole),
                                     percentage.hundredths, false, width == 0 ? 0 : width + 3, pad);
}

constexpr std::size_t address_field_room(std::size_t width) {
    return std::max(width, address_room + 1) + field_slack;
}
/// "%-Ns" of an address's text, N = `width`, from the text formatted
/// before, in one fixed-size copy.
inline char* address_text_field(char* at, const FormattedAddress& text, std::size_t width) {
    std::memcpy(at, text.chars, address_room + 1);
    if (width <= field_slack) {
        std::memcpy(at + text.size, field_parts::spaces.data(), field_slack);
    } else if (width > text.size) {
        std::memset(at + text.size, ' ', width - text.size);
    }
    return at + std::max(width, text.size);
}

}  // namespace tarnwick
