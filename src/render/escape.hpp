#pragma once

#include <string>
#include <string_view>

#include "render/charset.hpp"

namespace tarnwick {

/// `bytes` as a JSON string in double quotes. Printable ASCII stands as it
/// is, with `"` and `\` escaped; control bytes and DEL are escaped; every
/// other character, the bytes 0x80-0xFF read under `charset`, is a \u
/// escape (a surrogate pair beyond U+FFFF), so the document is plain ASCII
/// whatever the bytes. Under Latin-1 each byte gives \u0080-\u00FF, from
/// which it can be recovered.
std::string json_string(std::string_view bytes, Charset charset);

/// `bytes` as one CSV field, in UTF-8 under `charset`: as they are, or in double quotes with every
/// quote doubled when they hold a comma, a quote, a CR or an LF. A field
/// that begins with "=", "+", "-", "@", TAB or CR, which a spreadsheet would
/// run as a formula, gets an apostrophe in front.
std::string csv_field(std::string_view bytes, Charset charset);

}  // namespace tarnwick
