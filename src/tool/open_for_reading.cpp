#include "tool/open_for_reading.hpp"

#include <filesystem>
#include <system_error>

namespace tarnwick {

// A directory opens on some systems but holds nothing to read.
FileHandle open_for_reading(const char* name, ReadMode mode) {
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) return nullptr;
    return FileHandle(std::fopen(name, mode == ReadMode::bytes ? "rb" : "r"));
}

}  // namespace tarnwick
