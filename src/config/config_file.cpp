#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "config/settings.hpp"
#include "tool/ascii_case.hpp"
#include "tool/open_for_reading.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

constexpr std::size_t piece_limit = 119;         // a 120-byte line buffer less its terminator
constexpr std::uint8_t end_of_file_mark = 0x1A;  // Ctrl-Z ends a text file
// Windows editors write a UTF-8 byte-order mark before the first line.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool is_separator(char c) { return setting_separators.find(c) != std::string_view::npos; }

// The text a piece holds ends at a NUL byte, as a C string would.
void hand_over(std::string& piece, Settings& settings, SettingsReading& reading) {
    handle_setting_piece(std::string_view(piece).substr(0, piece.find('\0')), settings, reading);
    piece.clear();
}

// A name in the current folder that differs from `name` only in letter case:
// the default name, written on DOS, is often saved in lower case elsewhere.
std::string same_name_in_other_case(const char* name) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(".", error), end; !error && it != end;
         it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (entry != name && equal_ignoring_ascii_case(entry, name)) return entry;
    }
    return {};
}

Finding cannot_open(const char* name, int error) {
    std::string message = std::string("cannot open the configuration: ") + std::strerror(error);
    if (const std::string other = same_name_in_other_case(name); !other.empty()) {
        message += " ('" + other + "' differs only in letter case)";
    }
    return Finding::error(name, 0, FindingKind::cannot_open, message)
        .with_console_line(formatted("Error opening `%s'!\n\r", name))
        .ending_the_run();
}

// A read error ends the text as its end would, but the settings may then
// lack lines: the report cannot be trusted.
Finding unreadable_rest(const SettingsReading& reading, int error) {
    return Finding::error(reading.file_name, reading.line, FindingKind::config_read_error,
                          std::string("reading the configuration failed: ") + std::strerror(error) +
                              "; the lines after this one were not read");
}

}  // namespace

// Pieces end after a line feed or at 119 characters; carriage returns are
// dropped before they count, and a Ctrl-Z or a read error ends the file. A
// byte-order mark is skipped only as the text's first three characters.
SettingsStatus read_setting_stream(ByteSource& source, Settings& settings,
                                   SettingsReading& reading) {
    std::string piece;
    std::size_t characters = 0;
    const std::uint8_t* byte = nullptr;
    while ((byte = source.take(1)) != nullptr && *byte != end_of_file_mark) {
        const char c = static_cast<char>(*byte);
        if (c == '\r') continue;
        piece.push_back(c);
        if (++characters == byte_order_mark.size() && piece == byte_order_mark) {
            piece.clear();
            continue;
        }
        if (c == '\n') {
            hand_over(piece, settings, reading);
            ++reading.line;
            reading.column = 1;
            reading.cut_inside_token = false;
        } else if (piece.size() == piece_limit) {
            reading.cut_inside_token = !is_separator(c);
            hand_over(piece, settings, reading);
            reading.column += piece_limit;
        }
    }
    // After a Ctrl-Z nothing more counts, a failed read neither.
    if (byte == nullptr && source.read_error() != 0) {
        if (!piece.empty()) hand_over(piece, settings, reading);
        reading.diagnostics.report(unreadable_rest(reading, source.read_error()));
    } else if (!piece.empty()) {
        hand_over(piece, settings, reading);
    }

    if (settings.stat_files().empty()) {
        reading.diagnostics.report(Finding::error(reading.file_name, 0, FindingKind::no_statfile,
                                                  "no statfile line names a statistics file")
                                       .with_console_line(" ! No Statistics files specified.\r\n")
                                       .ending_the_run());
        return SettingsStatus::no_stat_files;
    }
    return SettingsStatus::ok;
}

SettingsStatus read_settings(const char* file_name, Settings& settings, SettingsReading& reading) {
    settings.clear_filters();

    const char* name = file_name != nullptr ? file_name : default_config_name;
    reading.file_name = name;
    // The reading itself drops carriage returns and stops at a Ctrl-Z, the
    // same on every system.
    const FileHandle file = open_for_reading(name);
    if (!file) {
        reading.diagnostics.report(cannot_open(name, errno));
        return SettingsStatus::cannot_open;
    }
    reading.console.note(" + Tarnwick v%s (%s), Begin;\r\n", program_version, banner_date);
    reading.console.note("\r\n");
    ReadBuffer buffer;
    ByteSource source(file.get(), buffer, name);
    return read_setting_stream(source, settings, reading);
}

}  // namespace tarnwick
