#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "format/byte_source.hpp"

namespace tarnwick::dump {

/// What stopped the reading of a file, and where.
struct Problem {
    std::uint64_t offset = 0;
    std::string what;
};

/// Lists every record of a statistics file on `out`, one line per area
/// header, node record and other record, reading the file exactly as the
/// report does. Returns the problem that ended it early, or nothing when the
/// file was read whole; a problem is listed too.
std::optional<Problem> dump_records(ByteSource& source, std::FILE* out);

}  // namespace tarnwick::dump
