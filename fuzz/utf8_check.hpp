#pragma once
// A UTF-8 decoder of its own for the fuzz targets' properties, so that what
// the renderers write is not judged by the code that wrote it.

#include <cstddef>
#include <string_view>

namespace tarnwick::fuzzing {

/// Hands each code point of `text` to `take`, in order; false when `text` is
/// not well-formed UTF-8 (an overlong form, a surrogate, a code point past
/// U+10FFFF, a stray or missing continuation byte) or `take` returns false.
template <class Take>
bool each_code_point(std::string_view text, Take take) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        std::size_t more = 0;
        char32_t point = lead;
        char32_t least = 0;  // below this the form is overlong
        if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3, point = lead & 0x07, least = 0x10000;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2, point = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1, point = lead & 0x1F, least = 0x80;
        } else if (lead >= 0x80) {
            return false;
        }
        for (; more > 0; --more, ++at) {
            if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        if (!take(point)) return false;
    }
    return true;
}

/// Whether `text` is well-formed UTF-8.
inline bool valid_utf8(std::string_view text) {
    return each_code_point(text, [](char32_t) { return true; });
}

}  // namespace tarnwick::fuzzing
