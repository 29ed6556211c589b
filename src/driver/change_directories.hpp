#pragma once

#include <span>
#include <string>

#include "tool/console.hpp"

namespace tarnwick {

/// Changes to each directory in turn, each relative to the one before, as
/// `make -C` and `git -C` do. On the first that cannot be entered, says so
/// on the console with the system's reason and returns false.
bool change_directories(std::span<const std::string> directories, const Console& console);

}  // namespace tarnwick
