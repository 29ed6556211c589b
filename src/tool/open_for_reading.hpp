#pragma once

#include <cstdio>
#include <memory>

namespace tarnwick {

/// Closes the file it is handed.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// An open file that closes itself.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// Opens a file for reading only, as the bytes it holds: no C runtime's text
/// mode translates line ends or stops at a Ctrl-Z. Empty when the file cannot
/// be opened, with errno saying why; a directory counts as a file that cannot
/// be opened (EISDIR).
/// Memory running out on the way says nothing about the file: that throws
/// std::bad_alloc, so that a run never goes on as if the file were missing.
FileHandle open_for_reading(const char* name);

}  // namespace tarnwick
