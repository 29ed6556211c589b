#include "intake/open_stat_file.hpp"

#include <filesystem>

namespace tarnwick {

// A directory opens on some systems but holds no statistics.
std::FILE* open_stat_file(const char* name) {
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) return nullptr;
    return std::fopen(name, "rb");
}

}  // namespace tarnwick
