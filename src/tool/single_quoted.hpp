#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// `text` between single quotes, as findings name what they speak of; the
/// bytes between are the text's own, nothing escaped.
// Not `quoted`: for a std::string, argument lookup would find std::quoted too.
// Built by appending: g++ 12 at -O3 misreads "'" + std::string as an overlapping copy.
inline std::string single_quoted(std::string_view text) {
    std::string quote = "'";
    quote.append(text);
    quote += '\'';
    return quote;
}

}  // namespace tarnwick
