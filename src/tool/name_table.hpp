#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tool/assert.hpp"

namespace tarnwick {

// An enum's closed table: one row a value, with its `value` and its `name`
// (and whatever else the enum is written as). Each name is written there
// once, so that reading it, writing it and the list a message offers agree.

/// A row of a table that holds nothing but the name.
template <typename Enum>
struct NamedValue {
    Enum value;
    std::string_view name;
};

/// The value of the row named `name`; none when no row is.
template <typename Row, std::size_t size>
std::optional<decltype(Row::value)> value_named(const std::array<Row, size>& table,
                                                std::string_view name) {
    const auto row = std::ranges::find(table, name, &Row::name);
    if (row == table.end()) return std::nullopt;
    return row->value;
}

/// The row of `value`, which a closed table holds.
template <typename Row, std::size_t size>
const Row& row_of(const std::array<Row, size>& table, decltype(Row::value) value) {
    const auto row = std::ranges::find(table, value, &Row::value);
    TARNWICK_ASSERT(row != table.end(), "a value missing from its enum's table");
    return *row;
}

template <typename Row, std::size_t size>
std::string_view name_of(const std::array<Row, size>& table, decltype(Row::value) value) {
    return row_of(table, value).name;
}

/// The names in table order, as a message offers them: "text, json, csv or html".
template <typename Row, std::size_t size>
std::string names_listed(const std::array<Row, size>& table) {
    std::string list;
    for (std::size_t i = 0; i < size; ++i) {
        if (i != 0) list += i + 1 == size ? " or " : ", ";
        list += table[i].name;
    }
    return list;
}

}  // namespace tarnwick
