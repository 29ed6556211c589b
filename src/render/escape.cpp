#include "render/escape.hpp"

namespace tarnwick {
namespace {

// "\uXXXX" of one UTF-16 code unit.
std::string unicode_escape(char32_t unit) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string escape = "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) escape += hex[(unit >> shift) & 0xF];
    return escape;
}

// A character beyond U+FFFF is two escapes in JSON, its UTF-16 surrogate pair.
std::string code_point_escape(char32_t point) {
    if (point < 0x10000) return unicode_escape(point);
    const char32_t above = point - 0x10000;
    return unicode_escape(0xD800 + (above >> 10)) + unicode_escape(0xDC00 + (above & 0x3FF));
}

// The short escapes JSON has; every other byte below 0x20 takes \u00XX.
const char* short_escape(char32_t c) {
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

std::string html_escaped(std::u32string_view characters, bool in_attribute) {
    std::string html;
    html.reserve(characters.size());
    for (const char32_t point : characters) {
        if (forbidden_in_html(point)) {
            append_utf8(html, 0xFFFD);
        } else if (const char* reference =
                       point < 0x80 ? html_reference(static_cast<char>(point), in_attribute)
                                    : nullptr) {
            html += reference;
        } else {
            append_utf8(html, point);
        }
    }
    return html;
}

}  // namespace

std::string html_text(std::string_view name, Charset charset) {
    return html_escaped(code_points(name, charset), false);
}

std::string html_text(std::u32string_view characters) { return html_escaped(characters, false); }

std::string html_attribute(std::string_view name, Charset charset) {
    return html_escaped(code_points(name, charset), true);
}

std::string json_string(std::string_view bytes, Charset charset) {
    std::string text = "\"";
    for (const char32_t point : code_points(bytes, charset)) {
        if (const char* escape = short_escape(point)) {
            text += escape;
        } else if (point < 0x20 || point >= 0x7F) {
            text += code_point_escape(point);
        } else {
            text += static_cast<char>(point);
        }
    }
    return text + "\"";
}

std::string csv_field(std::string_view bytes, Charset charset) {
    // Names can come from other systems: the apostrophe, which a spreadsheet
    // takes as "text follows", keeps one from running as a formula.
    std::string cell = opens_formula(bytes) ? "'" : "";
    cell += to_utf8(bytes, charset);
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string text = "\"";
    for (const char c : cell) {
        if (c == '"') text += '"';
        text += c;
    }
    return text + "\"";
}

}  // namespace tarnwick
