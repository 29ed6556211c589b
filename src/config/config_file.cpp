#include <string>

#include "config/settings.hpp"
#include "tool/open_for_reading.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

constexpr std::size_t piece_limit = 119;  // a 120-byte line buffer less its terminator
constexpr int end_of_file_mark = 0x1A;    // Ctrl-Z ends a text file

// The text a piece holds ends at a NUL byte, as a C string would.
void hand_over(std::string& piece, Settings& settings, const Console& console) {
    handle_setting_piece(std::string_view(piece).substr(0, piece.find('\0')), settings, console);
    piece.clear();
}

}  // namespace

// Pieces end after a line feed or at 119 characters; carriage returns are
// dropped before they count, and a Ctrl-Z or a read error ends the file.
SettingsStatus read_setting_stream(std::FILE* file, Settings& settings, const Console& console) {
    std::string piece;
    for (int c = std::getc(file); c != EOF && c != end_of_file_mark; c = std::getc(file)) {
        if (c == '\r') continue;
        piece.push_back(static_cast<char>(c));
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
