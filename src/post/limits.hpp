#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "format/node_address.hpp"

namespace tarnwick {

/// The longest area tag written on an AREA line.
inline constexpr std::size_t area_room = 60;
/// The widest origin line, " * Origin: TEXT (ADDRESS)", in columns.
inline constexpr std::size_t origin_line_room = 79;

/// What is wrong with `area` as an echomail area tag, one line, or nothing:
/// it must be 1 to area_room printable ASCII characters, no space.
std::string area_problem(std::string_view area);

/// What is wrong with an origin line of `text` for `hub`, or nothing.
std::string origin_problem(std::string_view text, const NodeAddress& hub);

/// What is wrong with `name` as the name messages come from, or nothing:
/// 1 to 35 bytes and no control character.
std::string from_name_problem(std::string_view name);

}  // namespace tarnwick
