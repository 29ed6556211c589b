#pragma once

#include <string_view>

namespace tarnwick {

/// Folds only 'a'..'z' onto 'A'..'Z'; every other byte, 0x80 and up included,
/// stays as it is, whatever the locale says.
constexpr char fold_ascii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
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
