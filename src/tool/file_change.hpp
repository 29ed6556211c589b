#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

#include "tool/file_identity.hpp"

namespace tarnwick {

/// How a file differs from what it was when it was opened.
struct FileChange {
    enum class Kind {
        resized,    ///< cut or grown: the sizes differ
        rewritten,  ///< the same size, but written to since
        replaced,   ///< its name now names another file
    };
    Kind kind = Kind::resized;
    std::uint64_t size_then = 0;
    std::uint64_t size_now = 0;
};

/// Whether the file open as `file` under `name` changed since it looked
/// like `opened`. None when it is unchanged, and when it can no longer be
/// looked at. A name that names nothing now (the file removed) is no
/// change: the bytes read are still those of the file opened. A null
/// `name` is that of a file without one.
std::optional<FileChange> file_change(const FileState& opened, std::FILE* file, const char* name);

}  // namespace tarnwick
