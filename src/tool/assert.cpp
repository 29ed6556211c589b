/*
 * Prints a failed precondition to standard error, then aborts; the flush comes first because
 * abort() need not flush.
 */
#include "tool/assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace tarnwick {

void assertion_failed(const char* file, int line, const char* condition, const char* message) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, condition, message);
    std::fflush(stderr);
    std::abort();
}

}  // namespace tarnwick
