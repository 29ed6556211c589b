#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tool/charset.hpp"

namespace tarnwick {

/// `name` (an area or file name, as read) with every byte that is a control
/// in `charset` written as '?', byte for byte, so that the text report's
/// columns stay where they were and no name can break a posted line: C0 and
/// DEL in every charset; 0x80-0x9F in Latin-1; in UTF-8 both bytes of a C1
/// code point and each byte of what is not well-formed. The 8-bit DOS and
/// KOI8-R charsets keep 0x80-0x9F: there they are letters and box lines.
std::string posted_name(std::string_view name, Charset charset);

/// `body` (lines ending in LF or CR) with a space put before each line that a
/// tosser or reader would take for a control line of the message rather than
/// text: one that begins with SOH (a kludge), "AREA:", "SEEN-BY:", "---" (a
/// tear line) or " * Origin:".
std::string guarded_lines(std::string_view body);

/// `subject`, written in `charset`, within `room` bytes: as it is when it
/// fits, otherwise cut at a character boundary, at the last space when one
/// lies within the last few characters that fit.
std::string_view cut_subject(std::string_view subject, std::size_t room, Charset charset);

}  // namespace tarnwick
