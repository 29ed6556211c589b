#pragma once

#include <string_view>

namespace tarnwick {

/// Whether parse_address reads every character of `text`: the forms
/// [zone:][net/]node[.point], [zone:]net/ and .point, with plain digits of at
/// most 65535 in each part. Anything else (a second colon, a letter, a
/// wildcard, a number past 16 bits) leaves characters unread, and the parse
/// gives an address the text did not mean.
bool parses_whole(std::string_view text);

}  // namespace tarnwick
