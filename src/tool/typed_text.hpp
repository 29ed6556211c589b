#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

/// What is wrong with `text`, typed on the command line, as text: "it is not
/// UTF-8 (byte 255)" or "it holds a control character (byte 9)" (C0 and DEL)
/// or "(U+0085)" (C1); empty when it is well-formed UTF-8 without controls.
std::string typed_text_problem(std::string_view text);

/// The number of characters of well-formed UTF-8 `text`: the columns it
/// takes, each character counted as one.
std::size_t character_count(std::string_view text);

/// A character as a message names it: "U+20AC '€'"; a control only by its
/// number, "U+0085".
std::string character_named(char32_t point);

}  // namespace tarnwick
