#include <filesystem>
#include <memory>
#include <string>

#include "config/settings.hpp"
#include "driver/version.hpp"

namespace tarnwick {
namespace {

constexpr std::size_t piece_limit = 119;  // a 120-byte line buffer less its terminator
constexpr int end_of_file_mark = 0x1A;    // Ctrl-Z ends a text file

// The text a piece holds ends at a NUL byte, as a C string would.
void hand_over(std::string& piece, Settings& settings, std::FILE* console) {
    handle_setting_line(std::string_view(piece).substr(0, piece.find('\0')), settings, console);
    piece.clear();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, FileCloser> open_config(const char* name) {
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) return nullptr;
    // Binary: the reading drops carriage returns and stops at a Ctrl-Z itself,
    // the same on every system, whatever a C runtime's text mode would do.
    return std::unique_ptr<std::FILE, FileCloser>(std::fopen(name, "rb"));
}

}  // namespace

// Pieces end after a line feed or at 119 characters; carriage returns are
// dropped before they count, and a Ctrl-Z or a read error ends the file.
SettingsStatus read_setting_stream(std::FILE* file, Settings& settings, std::FILE* console) {
    std::string piece;
    for (int c = std::getc(file); c != EOF && c != end_of_file_mark; c = std::getc(file)) {
        if (c == '\r') continue;
        piece.push_back(static_cast<char>(c));
        if (c == '\n' || piece.size() == piece_limit) hand_over(piece, settings, console);
    }
    if (!piece.empty()) hand_over(piece, settings, console);

    if (!settings.stat_file_named) {
        std::fputs(" ! No Statistics files specified.\r\n", console);
        return SettingsStatus::no_stat_files;
    }
    return SettingsStatus::ok;
}

SettingsStatus read_settings(const char* file_name, Settings& settings, std::FILE* console) {
    settings.ignored_nodes.clear();
    settings.ignored_areas.clear();
    settings.hub_areas.clear();
    settings.ignore_all_areas = false;
    settings.hub_all_areas = false;

    const char* name = file_name != nullptr ? file_name : default_config_name;
    const auto file = open_config(name);
    if (!file) {
        std::fprintf(console, "Error opening `%s'!\n\r", name);
        return SettingsStatus::cannot_open;
    }
    std::fprintf(console, " + Tarnwick v%s (%s), Begin;\r\n", program_version, "Jul 29 1992");
    std::fputs("\r\n", console);
    return read_setting_stream(file.get(), settings, console);
}

}  // namespace tarnwick
