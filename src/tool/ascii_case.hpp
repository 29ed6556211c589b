#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// Folds only 'a'..'z' onto 'A'..'Z'; every other byte, 0x80 and up included,
/// stays as it is, whatever the locale says.
constexpr char fold_ascii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

/// The text with fold_ascii applied to every byte.
inline std::string folded_ascii(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = fold_ascii(c);
    return folded;
}

/// Equal length and equal bytes after fold_ascii.
constexpr bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold_ascii(a[i]) != fold_ascii(b[i])) return false;
    }
    return true;
}

}  // namespace tarnwick
