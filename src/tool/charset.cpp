/*
 * Converts text between 8-bit charsets, UTF-8 and Unicode code points. Both directions go through
 * code points: code_points decodes bytes, and append_utf8 or a search of a charset's table encodes
 * them again. The tables cover just the upper 128 bytes, because ASCII is the same in every
 * charset here. Malformed UTF-8 is never an error: each stray byte is taken as Latin-1, so
 * decoding always succeeds, and only from_utf8 can report a character it could not write.
 */
#include "tool/charset.hpp"

#include <algorithm>
#include <array>

#include "tool/charset_tables.hpp"
#include "tool/name_table.hpp"

namespace tarnwick {
namespace {

// The table of an 8-bit charset; none for Latin-1, whose bytes are their code points.
const HighHalf* high_half(Charset charset) {
    switch (charset) {
        case Charset::cp437:
            return &cp437_high_half;
        case Charset::cp850:
            return &cp850_high_half;
        case Charset::cp866:
            return &cp866_high_half;
        case Charset::koi8_r:
            return &koi8_r_high_half;
        case Charset::latin1:
        case Charset::utf8:
            break;
    }
    // Null also comes back for UTF-8, so callers handle that charset first and may then take null
    // to mean Latin-1.
    return nullptr;
}

}  // namespace

// The byte ranges are those of Unicode's table of well-formed sequences:
// narrowing the second byte after E0, ED, F0 and F4 leaves out overlong
// forms, surrogates and code points past U+10FFFF.
std::size_t utf8_sequence_length(std::string_view bytes) {
    // Plain char may be signed; without the cast, bytes from 0x80 on could compare as negative
    // numbers.
    const auto byte = [bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // 0x80-0xC1 and 0xF5-0xFF cannot begin a sequence.
        return 0;
    }
    // The size is tested first, so that a sequence cut off at the end is refused before byte(1) is
    // read. ED A0 80, a surrogate, fails here because A0 is above 9F.
    if (bytes.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF) return 0;
    }
    return length;
}

namespace {

// The code point of one well-formed sequence.
char32_t utf8_code_point(std::string_view sequence) {
    // Indexed by the sequence's length, this keeps the payload bits of the lead byte. For E2 82 AC
    // the point grows from 0x2 to 0x82 to 0x20AC.
    constexpr unsigned char lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = static_cast<unsigned char>(sequence[0]) & lead_bits[sequence.size()];
    for (const char c : sequence.substr(1)) {
        point = (point << 6) | (static_cast<unsigned char>(c) & 0x3F);
    }
    return point;
}

// Well-formed sequences become their characters; every other byte stands
// for itself, as in Latin-1, and the next sequence may begin right after it.
void append_utf8_points(std::string_view bytes, std::u32string& points) {
    while (!bytes.empty()) {
        const std::size_t length = utf8_sequence_length(bytes);
        if (length == 0) {
            points += static_cast<unsigned char>(bytes.front());  // read as Latin-1
            bytes.remove_prefix(1);
        } else {
            points += utf8_code_point(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
}

}  // namespace

std::optional<Charset> charset_named(std::string_view name) { return value_named(charsets, name); }

std::string_view charset_name(Charset charset) { return name_of(charsets, charset); }

CharsetText from_utf8(std::string_view text, Charset charset) {
    CharsetText written;
    if (charset == Charset::utf8) {
        // Decoding and encoding again repairs malformed input: a lone E9 comes out as C3 A9. Every
        // character has a form in UTF-8, so unheld stays empty.
        written.bytes = to_utf8(text, Charset::utf8);
        return written;
    }
    const HighHalf* table = high_half(charset);
    for (const char32_t point : code_points(text, Charset::utf8)) {
        if (point < 0x80 || (!table && point <= 0xFF)) {
            written.bytes += static_cast<char>(point);
            continue;
        }
        // The empty iterator only fills the other branch; the test of table below keeps it from
        // being compared.
        const auto held = table ? std::ranges::find(*table, point) : HighHalf::const_iterator{};
        if (!table || held == table->end()) {
            // The bytes written so far stay in the result, so a caller must look at unheld before
            // using them as the whole text.
            written.unheld = point;
            return written;
        }
        // The index in the table gives the byte: a match at index 5 is written as 0x85.
        written.bytes += static_cast<char>(0x80 + (held - table->begin()));
    }
    return written;
}

std::u32string code_points(std::string_view bytes, Charset charset) {
    std::u32string points;
    // No byte yields more than one code point, so this is always room enough.
    points.reserve(bytes.size());
    if (charset == Charset::utf8) {
        append_utf8_points(bytes, points);
        return points;
    }
    const HighHalf* table = high_half(charset);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        points += byte >= 0x80 && table ? (*table)[byte - 0x80] : char32_t{byte};
    }
    return points;
}

// Surrogates and values past U+10FFFF are not checked for and would give malformed output. U+0416
// takes the second branch and becomes D0 96.
void append_utf8(std::string& text, char32_t code_point) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code_point < 0x80) {
        text += byte(code_point);
    } else if (code_point < 0x800) {
        text += byte(0xC0 | (code_point >> 6));
        text += byte(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        text += byte(0xE0 | (code_point >> 12));
        text += byte(0x80 | ((code_point >> 6) & 0x3F));
        text += byte(0x80 | (code_point & 0x3F));
    } else {
        text += byte(0xF0 | (code_point >> 18));
        text += byte(0x80 | ((code_point >> 12) & 0x3F));
        text += byte(0x80 | ((code_point >> 6) & 0x3F));
        text += byte(0x80 | (code_point & 0x3F));
    }
}

std::string to_utf8(std::string_view bytes, Charset charset) {
    std::string text;
    text.reserve(bytes.size());
    for (const char32_t point : code_points(bytes, charset)) append_utf8(text, point);
    return text;
}

}  // namespace tarnwick
