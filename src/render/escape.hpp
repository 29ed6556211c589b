#pragma once

#include <string>
#include <string_view>

#include "tool/charset.hpp"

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

/// A name as HTML text, for an element's content (SVG text included): the
/// name's characters under `charset` with "&", "<" and ">" written as
/// character references. Characters HTML does not allow in a document
/// (NUL and the other controls but white space, noncharacters) show as
/// U+FFFD, so any name gives a page that parses without an error.
std::string html_text(std::string_view name, Charset charset);

/// html_text of characters already read, such as a name cut short.
std::string html_text(std::u32string_view characters);

/// A name as an HTML attribute value inside double quotes: html_text with
/// the quotes `"` and `'` written as references too.
std::string html_attribute(std::string_view name, Charset charset);

}  // namespace tarnwick
