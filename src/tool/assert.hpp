#pragma once

// TARNWICK_ASSERT(condition, message) checks a precondition that no input can
// break, only a fault of the code. The test, sanitizer and fuzz builds check
// it (TARNWICK_ASSERTIONS=1), so a broken one stops them where it broke; a
// release build compiles it out, leaving the condition unevaluated but
// still compiled, so names used only there stay in use.

namespace tarnwick {

/// Writes "FILE:LINE: assertion failed: CONDITION: MESSAGE" to standard
/// error and aborts.
[[noreturn]] void assertion_failed(const char* file, int line, const char* condition,
                                   const char* message);

}  // namespace tarnwick

#if defined(TARNWICK_ASSERTIONS) && TARNWICK_ASSERTIONS
#define TARNWICK_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0)     \
                 : ::tarnwick::assertion_failed(__FILE__, __LINE__, #condition, message))
#else
#define TARNWICK_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif
