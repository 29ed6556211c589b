/*
 * Reads file identity and state through the POSIX stat calls, by name or by open stream.
 */
#include <sys/stat.h>

#include "tool/file_identity.hpp"

namespace tarnwick {

std::optional<FileIdentity> file_identity(const char* name) {
    struct stat status {};
    if (::stat(name, &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<FileState> open_file_state(std::FILE* file) {
    struct stat status {};
    // Asking the descriptor rather than a name keeps the answer about the opened file, even after
    // a rename.
    if (::fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileState{
        {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
        static_cast<std::uint64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

}  // namespace tarnwick
