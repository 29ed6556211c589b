#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tarnwick {

/// The configuration's keywords, as the reader compares them.
inline constexpr std::array<std::string_view, 5> setting_keywords = {
    "ignorenode", "ignorearea", "hubarea", "addnode", "statfile"};

/// The edits (a byte added, dropped or changed) that turn `a` into `b`, with
/// ASCII letters compared without regard to case.
std::size_t edit_distance(std::string_view a, std::string_view b);

/// The keyword nearest to `token` when it is a likely misspelling of one
/// (at most two edits away); empty otherwise.
std::string_view suggested_keyword(std::string_view token);

}  // namespace tarnwick
