#pragma once

#include <string_view>

namespace tarnwick {

/// The version of the history's schema that this Tarnwick writes, kept in
/// the file as PRAGMA user_version. A file of an older version is taken
/// forward before it is written; one of a newer version is left alone.
inline constexpr int history_schema_version = 1;

/// The statements of schema.sql, which create the tables of that version in
/// an empty file.
std::string_view history_schema();

}  // namespace tarnwick
