#include "render/fields.hpp"

#include <charconv>
#include <cstdio>
#include <string>

namespace tarnwick {
namespace {

// Values above 64 bits are written in parts of 19 digits: ten to the 19th is
// the largest power of ten that fits in 64 bits.
constexpr std::size_t part_digits = 19;
constexpr std::uint64_t part_base = 10'000'000'000'000'000'000u;

// `chars` right-aligned in `width` as number_field() pads them.
char* padded_chars(char* at, std::string_view chars, bool negative, std::size_t width, char pad) {
    const std::size_t size = std::max(width, chars.size() + (negative ? 1 : 0));
    field_parts::pad_field(at, size, pad);
    char* const first = at + size - chars.size();
    std::memcpy(first, chars.data(), chars.size());
    if (negative) *(pad == '0' ? at : first - 1) = '-';
    return at + size;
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

char* decimal_chars(char* first, Wide value) {
    if (value <= UINT64_MAX) {
        return std::to_chars(first, first + wide_digits_room, static_cast<std::uint64_t>(value))
            .ptr;
    }
    char* low_first = decimal_chars(first, value / part_base);
    auto low = static_cast<std::uint64_t>(value % part_base);
    char* low_last = low_first + part_digits;
    for (char* p = low_last; p != low_first; low /= 10) *--p = static_cast<char>('0' + low % 10);
    return low_last;
}

namespace field_parts {

char* wide_decimal_field(char* at, Wide value, std::size_t width, char pad) {
    char digits[wide_digits_room];
    const char* end = decimal_chars(digits, value);
    return padded_chars(at, std::string_view(digits, static_cast<std::size_t>(end - digits)), false,
                        width, pad);
}

char* wide_percentage_field(char* at, const Percentage& percentage, std::size_t width, char pad) {
    at = decimal_field(at, percentage.whole, width, pad);
    *at++ = '.';
    return number_field(at, percentage.hundredths, no_hundredths, false, 2, '0');
}

// A negative value (or -0) with exact hundredths; otherwise the far ends of
// the double range, where std::to_chars with a precision gives what printf's
// "%.2f" gives in the C locale, and NaNs and infinities.
char* unrounded_fixed_field(char* at, double value, std::size_t width, char pad) {
    if (const std::optional<std::uint64_t> hundredths = rounded_hundredths(value)) {
        return number_field(at, *hundredths / 100, static_cast<unsigned>(*hundredths % 100),
                            std::signbit(value), width, pad);
    }
    if (std::isfinite(value)) {
        char chars[fixed_chars_room];
        const char* end =
            std::to_chars(chars, chars + sizeof chars, value, std::chars_format::fixed, 2).ptr;
        const bool negative = chars[0] == '-';
        return padded_chars(
            at,
            std::string_view(chars, static_cast<std::size_t>(end - chars)).substr(negative ? 1 : 0),
            negative, width, pad);
    }
    return text_field(at, fixed_by_printf(value, width, pad));
}

}  // namespace field_parts
}  // namespace tarnwick
