#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Settings;
struct SettingsReading;

/// What a keyword does with the arguments of its line.
using KeywordHandler = void (*)(const std::vector<std::string>& args, Settings& settings,
                                SettingsReading& reading);

struct SettingKeyword {
    std::string_view keyword;  ///< as the reader compares it, letter case aside
    KeywordHandler handle;
};

/// The configuration's keywords and what handles each: the reader's dispatch
/// and the suggestion for a misspelt keyword both take them from here.
extern const std::array<SettingKeyword, 5> setting_keywords;

/// The entry of the keyword `token` is, letter case aside; null for none.
const SettingKeyword* find_setting_keyword(std::string_view token);

}  // namespace tarnwick
