#include "driver/change_directories.hpp"

#include <filesystem>
#include <system_error>

namespace tarnwick {
namespace {

// Why `directory` cannot be entered, or no error.
std::error_code enter(const std::string& directory) {
    std::error_code error;
    try {
        std::filesystem::current_path(directory, error);
    } catch (const std::system_error& cannot_convert) {
        // Windows converts the name to UTF-16 first, which a byte sequence
        // foreign to the code page fails.
        error = cannot_convert.code();
    }
    return error;
}

}  // namespace

bool change_directories(std::span<const std::string> directories, const Console& console) {
    for (const std::string& directory : directories) {
        if (const std::error_code error = enter(directory)) {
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
