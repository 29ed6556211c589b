#include "driver/change_directories.hpp"

#include <filesystem>
#include <system_error>

namespace tarnwick {

bool change_directories(std::span<const std::string> directories, const Console& console) {
    for (const std::string& directory : directories) {
        std::error_code error;
        std::filesystem::current_path(directory, error);
        if (error) {
            // The portable condition's wording is the C library's strerror
            // text, also where the system's own error code is another.
            console.problem("tarnwick: cannot change to directory '%s': %s\n", directory.c_str(),
                            error.default_error_condition().message().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace tarnwick
