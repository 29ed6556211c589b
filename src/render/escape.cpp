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

}  // namespace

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
