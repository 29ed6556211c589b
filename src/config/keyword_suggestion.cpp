/*
 * Finds the keyword nearest to a mistyped token by measuring the edit distance to each table entry
 * and keeping the smallest within two edits.
 */
#include "config/keyword_suggestion.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "config/setting_keywords.hpp"
#include "tool/ascii_case.hpp"

namespace tarnwick {

// Levenshtein's distance, one row at a time.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value for column j - 1, which the writes to `row` would
        // otherwise have destroyed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t changed =
                diagonal + (fold_ascii(a[i - 1]) == fold_ascii(b[j - 1]) ? 0 : 1);
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, changed});
        }
    }
    return row[b.size()];
}

std::string_view suggested_keyword(std::string_view token) {
    constexpr std::size_t most_edits = 2;
    std::string_view nearest;
    std::size_t nearest_distance = most_edits + 1;
    for (const SettingKeyword& entry : setting_keywords) {
        const std::size_t distance = edit_distance(token, entry.keyword);
        // Strictly less, so the earlier of two equally near keywords stays. "hubarae" is 2 edits
        // from "hubarea" and passes; 3 edits do not.
        if (distance < nearest_distance) {
            nearest = entry.keyword;
            nearest_distance = distance;
        }
    }
    return nearest;
}

}  // namespace tarnwick
