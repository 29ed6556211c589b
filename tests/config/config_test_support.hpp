#pragma once
// Helpers shared by the configuration tests.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "byte_pieces.hpp"
#include "capture.hpp"
#include "config/settings.hpp"

namespace tarnwick::config_test {

/// What handle_setting_piece writes on the console for one piece; the
/// filters it reads as written are added to `filters` when given.
inline std::string handle(Settings& settings, std::string_view piece,
                          std::vector<WrittenFilter>* filters = nullptr) {
    return testing::capture([&](std::FILE* stream) {
        const Console console(stream);
        Diagnostics diagnostics(console);
        SettingsReading reading(console, diagnostics);
        handle_setting_piece(piece, settings, reading);
        if (filters != nullptr)
            filters->insert(filters->end(), reading.filters.begin(), reading.filters.end());
    });
}

struct StreamResult {
    std::string console;
    SettingsStatus status;
};

/// Reads `text` through read_setting_stream into `settings`; the filters
/// it reads as written go to `filters` when given.
inline StreamResult read_text(Settings& settings, const std::string& text,
                              std::vector<WrittenFilter>* filters = nullptr) {
    StreamResult result{{}, SettingsStatus::ok};
    ByteSource in(testing::bytes_of(text));
    const Console console(result.console);
    Diagnostics diagnostics(console);
    SettingsReading reading(console, diagnostics);
    result.status = read_setting_stream(in, settings, reading);
    if (filters != nullptr) *filters = reading.filters;
    return result;
}

/// A list's names from its head (newest first).
template <class List>
std::vector<std::string> names(const List& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item.name);
    return out;
}

/// The filters of one list as written, in the order read.
inline std::vector<std::string> names(const std::vector<WrittenFilter>& filters,
                                      WrittenFilter::List list) {
    std::vector<std::string> out;
    for (const WrittenFilter& filter : filters) {
        if (filter.list == list) out.push_back(filter.text);
    }
    return out;
}

/// The addresses of the ignorenode filters, in the order read.
inline std::vector<NodeAddress> ignored_addresses(const std::vector<WrittenFilter>& filters) {
    std::vector<NodeAddress> out;
    for (const WrittenFilter& filter : filters) {
        if (filter.list == WrittenFilter::List::ignored_node) out.push_back(filter.address);
    }
    return out;
}

}  // namespace tarnwick::config_test
