#include <string>
#include <string_view>

#include "config/settings.hpp"
#include "tool/open_for_reading.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

constexpr std::size_t piece_limit = 119;  // a 120-byte line buffer less its terminator
constexpr int end_of_file_mark = 0x1A;    // Ctrl-Z ends a text file
// Windows editors write a UTF-8 byte-order mark before the first line.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The text a piece holds ends at a NUL byte, as a C string would.
void hand_over(std::string& piece, Settings& settings, const Console& console) {
    handle_setting_piece(std::string_view(piece).substr(0, piece.find('\0')), settings, console);
    piece.clear();
}

}  // namespace

// Pieces end after a line feed or at 119 characters; carriage returns are
// dropped before they count, and a Ctrl-Z or a read error ends the file. A
// byte-order mark is skipped only as the text's first three characters.
SettingsStatus read_setting_stream(std::FILE* file, Settings& settings, const Console& console) {
    std::string piece;
    std::size_t characters = 0;
    for (int c = std::getc(file); c != EOF && c != end_of_file_mark; c = std::getc(file)) {
        if (c == '\r') continue;
        piece.push_back(static_cast<char>(c));
        if (++characters == byte_order_mark.size() && piece == byte_order_mark) {
            piece.clear();
            continue;
        }
        if (c == '\n' || piece.size() == piece_limit) hand_over(piece, settings, console);
    }
    if (!piece.empty()) hand_over(piece, settings, console);

    if (settings.stat_files().empty()) {
        console.problem(" ! No Statistics files specified.\r\n");
        return SettingsStatus::no_stat_files;
    }
    return SettingsStatus::ok;
}

SettingsStatus read_settings(const char* file_name, Settings& settings, const Console& console) {
    settings.clear_filters();

    const char* name = file_name != nullptr ? file_name : default_config_name;
    // The reading itself drops carriage returns and stops at a Ctrl-Z, the
    // same on every system.
    const FileHandle file = open_for_reading(name);
    if (!file) {
        console.problem("Error opening `%s'!\n\r", name);
        return SettingsStatus::cannot_open;
    }
    console.note(" + Tarnwick v%s (%s), Begin;\r\n", program_version, banner_date);
    console.note("\r\n");
    return read_setting_stream(file.get(), settings, console);
}

}  // namespace tarnwick
