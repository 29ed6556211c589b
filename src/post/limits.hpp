#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "format/node_address.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The longest area tag written on an AREA line.
inline constexpr std::size_t area_room = 60;
/// The widest origin line, " * Origin: TEXT (ADDRESS)", in columns.
inline constexpr std::size_t origin_line_room = 79;

/// What is wrong with `area` as an echomail area tag, one line, or nothing:
/// it must be 1 to area_room printable ASCII characters, no space.
std::string area_problem(std::string_view area);

/// What is wrong with an origin line of `text` (UTF-8, as typed) for `hub`,
/// or nothing: no control character, and at most origin_line_room columns,
/// each character counted as one.
std::string origin_problem(std::string_view text, const NodeAddress& hub);

/// What is wrong with `name` (UTF-8, as typed) as the name messages come
/// from, or nothing: 1 to 35 characters and no control character.
std::string from_name_problem(std::string_view name);

/// What is wrong with the text that a message carries as `what` ("the
/// title", say), typed as `text`, when written in `charset`, or nothing: a
/// character the charset cannot hold, or more than `room` bytes.
std::string posted_text_problem(std::string_view what, std::string_view text, Charset charset,
                                std::size_t room);

/// `text`, checked by posted_text_problem, written in `charset`.
std::string posted_text(std::string_view text, Charset charset);

}  // namespace tarnwick
