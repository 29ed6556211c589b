#pragma once

#include <cstdio>
#include <string>

#include "tool/open_for_reading.hpp"

namespace tarnwick {

/// A binary read-write stream on a temporary file of its own that goes away
/// when the stream is closed; empty when none can be made.
FileHandle open_scratch_stream();

/// Everything written to `stream` so far, read back from its start. False
/// when it cannot be read whole.
bool read_back(std::FILE* stream, std::string& bytes);

}  // namespace tarnwick
