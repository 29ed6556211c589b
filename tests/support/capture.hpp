#pragma once
// What code writes to a FILE*, for the unit tests of code that writes to a
// stream of its own choosing (the dump, a whole run, the output checks).
// Code that writes to a ByteSink is handed a std::string instead.

#include <cstdio>
#include <functional>
#include <string>

namespace tarnwick::testing {

/// Everything `write` puts on the stream it is handed, byte for byte.
/// Throws std::runtime_error when no temporary file can be made.
std::string capture(const std::function<void(std::FILE*)>& write);

}  // namespace tarnwick::testing
