#pragma once

#include <cstdio>
#include <span>

namespace tarnwick {

/// One whole run: configuration, statistics files, report. The report goes to
/// `out`, progress and diagnostics to `console`. Returns the exit status.
int run(std::span<const char* const> args, std::FILE* out, std::FILE* console);

/// Reports exhausted memory on the console; returns the exit status to end with.
int out_of_memory(std::FILE* console);

}  // namespace tarnwick
