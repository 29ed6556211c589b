#pragma once

#include <cstdio>

namespace tarnwick {

/// The run of --check: reads the configuration (the default name when
/// `config_name` is null) and every statistics file it names, writes no
/// report, and lists each finding on `console` in the GNU form, then one
/// summary line. Returns 0 when nothing needs attention, 1 otherwise.
int run_check(const char* config_name, std::FILE* console);

}  // namespace tarnwick
