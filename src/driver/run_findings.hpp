#pragma once

#include "driver/command_line.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

/// Each positional that is neither the configuration's name nor "/f": it
/// is not read, and a second configuration name is not what the operator meant.
void report_ignored_arguments(const CommandLine& line, Diagnostics& diagnostics);

}  // namespace tarnwick
