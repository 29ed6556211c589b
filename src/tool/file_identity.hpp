#pragma once

#include <cstdint>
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

/// The identity of the file `name` names; none when it cannot be looked at
/// (missing, no permission). One implementation per system, chosen by the build.
std::optional<FileIdentity> file_identity(const char* name);

}  // namespace tarnwick
