#pragma once

#include <cstdio>

namespace tarnwick {

/// Flushes `out` and tells whether everything written to it arrived. A write
/// can succeed into the stream's buffer while the flush after it fails (a
/// full disk), so this is the check that counts, once, at the end.
bool output_arrived(std::FILE* out);

/// The end-of-output check of a run: when not everything written to `out`
/// arrived, writes `message` to `err`. Returns whether it arrived.
bool check_output(std::FILE* out, std::FILE* err, const char* message);

}  // namespace tarnwick
