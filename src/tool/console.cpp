/*
 * Passes printf-style arguments on to the console's stream; the quiet flag drops notes before
 * their arguments are touched, but not problems.
 */
#include "tool/console.hpp"

#include <cstdarg>

namespace tarnwick {

void Console::note(const char* format, ...) const {
    if (quiet_) return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stream_, format, args);
    va_end(args);
}

void Console::problem(const char* format, ...) const {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stream_, format, args);
    va_end(args);
}

}  // namespace tarnwick
