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

/// Appends a name's bytes to `utf8` as UTF-8 characters: ASCII as it is,
/// each byte 0x80-0xFF as the code point of the same value (Latin-1), the
/// mapping json_string makes. Every renderer that writes characters rather
/// than bytes takes a name through here.
void append_name_utf8(std::string& utf8, std::string_view name);

/// A name as HTML text, for an element's content (SVG text included): the
/// name's characters (append_name_utf8) with "&", "<" and ">" written as
/// character references. Characters HTML does not allow in a document
/// (NUL and the other controls but white space, noncharacters) show as
/// U+FFFD, so any name gives a page that parses without an error.
std::string html_text(std::string_view name);

/// A name as an HTML attribute value inside double quotes: html_text with
/// the quotes `"` and `'` written as references too.
std::string html_attribute(std::string_view name);

}  // namespace tarnwick
