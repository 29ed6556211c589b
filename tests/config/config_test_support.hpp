#pragma once
// Helpers shared by the configuration tests.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "capture.hpp"
#include "config/settings.hpp"

namespace tarnwick::config_test {

/// What handle_setting_piece writes on the console for one piece.
inline std::string handle(Settings& settings, std::string_view piece) {
    return testing::capture(
        [&](std::FILE* console) { handle_setting_piece(piece, settings, Console(console)); });
}

struct StreamResult {
    std::string console;
    SettingsStatus status;
};

/// Reads `text` through read_setting_stream into `settings`.
inline StreamResult read_text(Settings& settings, const std::string& text) {
    StreamResult result{{}, SettingsStatus::ok};
    std::FILE* in = testing::stream_with(text);
    result.console = testing::capture([&](std::FILE* console) {
        result.status = read_setting_stream(in, settings, Console(console));
    });
    std::fclose(in);
    return result;
}

/// A list's names from its head (newest first).
template <class List>
std::vector<std::string> names(const List& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item.name);
    return out;
}

/// A list's addresses from its head (newest first).
template <class List>
std::vector<NodeAddress> addresses(const List& list) {
    std::vector<NodeAddress> out;
    for (const auto& item : list) out.push_back(item.address);
    return out;
}

}  // namespace tarnwick::config_test
