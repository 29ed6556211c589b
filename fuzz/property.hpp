#pragma once
// How a fuzz target reports a broken property: as a crash, so that libFuzzer
// keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

namespace tarnwick::fuzzing {

[[noreturn]] inline void property_failed(const char* what) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds) property_failed(what);
}

}  // namespace tarnwick::fuzzing
