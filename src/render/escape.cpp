#include "render/escape.hpp"

namespace tarnwick {
namespace {

// "\u00XX": a byte is at most two hexadecimal digits.
std::string unicode_escape(unsigned char byte) {
    constexpr char hex[] = "0123456789ABCDEF";
    return {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
}

// The short escapes JSON has; every other byte below 0x20 takes \u00XX.
const char* short_escape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return nullptr;
    }
}

// What a spreadsheet runs as a formula when a cell begins with it.
bool opens_formula(std::string_view bytes) {
    return !bytes.empty() &&
           std::string_view("=+-@\t\r").find(bytes.front()) != std::string_view::npos;
}

// A character the HTML syntax forbids in a document: a control that is not
// white space, a surrogate or a noncharacter.
bool forbidden_in_html(char32_t c) {
    if (c < 0x20) return c != '\t' && c != '\n' && c != '\f' && c != '\r';
    return (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

void append_utf8(std::string& utf8, char32_t c) {
    const auto unit = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        utf8 += unit(c);
    } else if (c < 0x800) {
        utf8 += unit(0xC0 | c >> 6);
        utf8 += unit(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        utf8 += unit(0xE0 | c >> 12);
        utf8 += unit(0x80 | (c >> 6 & 0x3F));
        utf8 += unit(0x80 | (c & 0x3F));
    } else {
        utf8 += unit(0xF0 | c >> 18);
        utf8 += unit(0x80 | (c >> 12 & 0x3F));
        utf8 += unit(0x80 | (c >> 6 & 0x3F));
        utf8 += unit(0x80 | (c & 0x3F));
    }
}

struct Decoded {
    char32_t code_point;
    std::size_t length;
};

// The character that starts `utf8`, which is not empty; a broken sequence
// decodes as U+FFFD, one byte long.
Decoded decode_utf8(std::string_view utf8) {
    constexpr Decoded broken{0xFFFD, 1};
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > utf8.size() || lead > 0xF4) return broken;
    auto c = static_cast<char32_t>(lead & (0x7F >> length));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80) return broken;
        c = c << 6 | (next & 0x3F);
    }
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < shortest[length] || c > 0x10FFFF) return broken;
    return {c, length};
}

const char* html_reference(char c, bool in_attribute) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return in_attribute ? "&quot;" : nullptr;
        case '\'':
            return in_attribute ? "&#39;" : nullptr;
        default:
            return nullptr;
    }
}

std::string html_escaped(std::string_view name, bool in_attribute) {
    std::string utf8;
    append_name_utf8(utf8, name);
    std::string html;
    html.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Decoded decoded = decode_utf8(std::string_view(utf8).substr(at));
        if (forbidden_in_html(decoded.code_point) || decoded.code_point == 0xFFFD) {
            append_utf8(html, 0xFFFD);
        } else if (const char* reference = html_reference(utf8[at], in_attribute)) {
            html += reference;
        } else {
            html.append(utf8, at, decoded.length);
        }
        at += decoded.length;
    }
    return html;
}

}  // namespace

void append_name_utf8(std::string& utf8, std::string_view name) {
    for (const char c : name) append_utf8(utf8, static_cast<unsigned char>(c));
}

std::string html_text(std::string_view name) { return html_escaped(name, false); }

std::string html_attribute(std::string_view name) { return html_escaped(name, true); }

std::string json_string(std::string_view bytes) {
    std::string text = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (const char* escape = short_escape(c)) {
            text += escape;
        } else if (byte < 0x20 || byte >= 0x7F) {
            text += unicode_escape(byte);
        } else {
            text += c;
        }
    }
    return text + "\"";
}

std::string csv_field(std::string_view bytes) {
    // Names can come from other systems: the apostrophe, which a spreadsheet
    // takes as "text follows", keeps one from running as a formula.
    std::string cell = opens_formula(bytes) ? "'" : "";
    cell.append(bytes);
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string text = "\"";
    for (const char c : cell) {
        if (c == '"') text += '"';
        text += c;
    }
    return text + "\"";
}

}  // namespace tarnwick
