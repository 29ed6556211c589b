#pragma once

#include <cstdio>

#include "tool/open_for_reading.hpp"

namespace tarnwick::testing {

/// A stream on the file at `path` whose reads fail: the file opened only for
/// appending. Empty where the C library reads such a stream as an empty file
/// without an error (Windows' does): the caller then skips.
inline FileHandle stream_whose_reads_fail(const char* path) {
    FileHandle file(std::fopen(path, "ab"));
    if (!file) return file;
    std::fgetc(file.get());
    const bool fails = std::ferror(file.get()) != 0;
    std::clearerr(file.get());
    if (!fails) file.reset();
    return file;
}

}  // namespace tarnwick::testing
