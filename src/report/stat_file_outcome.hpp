#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

/// One statistics file the configuration named, in the order read, whether
/// it could be opened and whether it was read whole: a report that lacks a
/// file, or part of one, can say so.
struct StatFileOutcome {
    std::string name;
    bool opened = false;
    bool read_whole = false;
    std::uint64_t stopped_at = 0;  ///< when not read whole; 0 for a file not opened
    std::string problem{};  ///< what stopped the reading of an opened file, as the dump says it
};

using StatFileOutcomes = std::vector<StatFileOutcome>;

}  // namespace tarnwick
