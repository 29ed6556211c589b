#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "format/stat_records.hpp"

namespace tarnwick::dump {

/// An area name as readable text in double quotes: bytes outside printable
/// ASCII, the quote and the backslash are written as \xNN.
std::string quoted_name(std::string_view name);

// One listing line per record, each starting with the record's offset.
void write_area_line(std::FILE* out, std::uint64_t offset, const StatRecordHeader& record,
                     const StatAreaHeader& header);
void write_node_line(std::FILE* out, std::uint64_t offset, const StatNodeRecord& node);
void write_other_line(std::FILE* out, std::uint64_t offset, const StatRecordHeader& record);
void write_end_line(std::FILE* out, std::uint64_t offset);
void write_problem_line(std::FILE* out, std::uint64_t offset, const std::string& problem);

}  // namespace tarnwick::dump
