#pragma once

#include <string>
#include <vector>

namespace tarnwick {

/// One statistics file the configuration named, in the order read, and
/// whether it could be opened: a report that lacks a file can say so.
struct StatFileOutcome {
    std::string name;
    bool opened = false;
};

using StatFileOutcomes = std::vector<StatFileOutcome>;

}  // namespace tarnwick
