#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// `bytes` as a JSON string in double quotes. Printable ASCII stands as it
/// is, with `"` and `\` escaped; control bytes and DEL are escaped; each
/// byte 0x80-0xFF becomes the code point of the same value (\u0080-\u00FF),
/// so any bytes give valid UTF-8 from which they can be recovered.
std::string json_string(std::string_view bytes);

/// `bytes` as one CSV field: as they are, or in double quotes with every
/// quote doubled when they hold a comma, a quote, a CR or an LF. A field
/// that begins with "=", "+", "-", "@", TAB or CR, which a spreadsheet would
/// run as a formula, gets an apostrophe in front.
std::string csv_field(std::string_view bytes);

}  // namespace tarnwick
