#pragma once

#include <string>

namespace tarnwick {

/// The short usage text of `tarnwick --help`.
std::string usage_text();

/// The one line of `tarnwick --version`.
std::string version_text();

}  // namespace tarnwick
