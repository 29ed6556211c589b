#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

namespace tarnwick {

/// What makes a file the same file under any of its names: the device or
/// volume it lies on and its number there. std::filesystem can only compare
/// two names, two system calls a pair; an identity is taken once per name.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/// The identity of the file `name` names, through any symbolic links; none
/// when it cannot be looked at (missing, no permission). One implementation
/// per system, chosen by the build.
std::optional<FileIdentity> file_identity(const char* name);

/// What an open regular file looked like at one moment: enough to tell
/// afterwards that it was cut, grown, rewritten or replaced.
struct FileState {
    FileIdentity identity;
    std::uint64_t size = 0;
    /// The modification time in the system's own finest unit, so that a
    /// rewrite within the same second still shows; only compared.
    std::int64_t modified = 0;
};

/// The state of the regular file `file` is open on; none for a pipe, a
/// device or a terminal, which have no size to keep, or when the system
/// cannot tell. One implementation per system, chosen by the build.
std::optional<FileState> open_file_state(std::FILE* file);

}  // namespace tarnwick
