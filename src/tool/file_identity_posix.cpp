/*
 * Takes a file's identity from stat(), which follows symbolic links, so a link and its target
 * compare equal.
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

}  // namespace tarnwick
