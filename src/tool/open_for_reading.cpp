#include "tool/open_for_reading.hpp"

#include <cerrno>
#include <filesystem>
#include <new>
#include <system_error>

namespace tarnwick {

// A directory opens on some systems but holds nothing to read.
FileHandle open_for_reading(const char* name) {
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) {
        errno = EISDIR;
        return nullptr;
    }
    errno = 0;
    FileHandle file(std::fopen(name, "rb"));
    if (!file && errno == ENOMEM) throw std::bad_alloc();
    return file;
}

}  // namespace tarnwick
