#pragma once

#include <cstdio>

namespace tarnwick {

/// The short usage text of `tarnwick --help`.
void write_usage(std::FILE* out);

/// The one line of `tarnwick --version`.
void write_version(std::FILE* out);

}  // namespace tarnwick
