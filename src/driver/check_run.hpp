#pragma once

#include <cstdio>

#include "driver/command_line.hpp"

namespace tarnwick {

/// The run of --check: reads the configuration the command line names (the
/// default name when it names none) and every statistics file it names, as a
/// report does, and computes the report without writing it; lists each
/// finding on `console` in the GNU form, then one summary line. Returns 0
/// when nothing needs attention, 1 otherwise.
int run_check(const CommandLine& command_line, std::FILE* console);

}  // namespace tarnwick
