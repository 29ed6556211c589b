#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "format/byte_source.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

/// What a check saw in the statistics files, to tell the filter entries that
/// match nothing: area names with a..z folded onto A..Z, node addresses as keys.
struct SeenInStatFiles {
    std::unordered_set<std::string> areas;
    std::unordered_set<std::uint64_t> nodes;
};

/// Walks one statistics file as the report would read it and reports what
/// is wrong with it: where a short or damaged file stopped and what was
/// cut, and a file without a single area block. Adds what it saw to `seen`.
void check_stat_file(const std::string& name, ByteSource& file, SeenInStatFiles& seen,
                     Diagnostics& diagnostics);

}  // namespace tarnwick
