#pragma once

#include <cstdio>

namespace tarnwick {

/// Opens a statistics file for reading as raw bytes; null when it cannot be
/// opened. A directory counts as a file that cannot be opened.
std::FILE* open_stat_file(const char* name);

}  // namespace tarnwick
