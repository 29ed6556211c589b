#pragma once

#include <cstddef>
#include <string_view>

namespace tarnwick {

/// The edits (a byte added, dropped or changed) that turn `a` into `b`, with
/// ASCII letters compared without regard to case.
std::size_t edit_distance(std::string_view a, std::string_view b);

/// The keyword of setting_keywords nearest to `token` when it is a likely misspelling of one
/// (at most two edits away); empty otherwise.
std::string_view suggested_keyword(std::string_view token);

}  // namespace tarnwick
