/*
 * Compares an open file's present state, and the file its name now leads to, with the state
 * recorded at opening.
 */
#include "tool/file_change.hpp"

namespace tarnwick {

// Another file under the name says the most: a rotation, not a rewrite.
std::optional<FileChange> file_change(const FileState& opened, std::FILE* file, const char* name) {
    const std::optional<FileState> now = open_file_state(file);
    if (!now) return std::nullopt;
    FileChange change{.size_then = opened.size, .size_now = now->size};
    const std::optional<FileIdentity> named = name != nullptr ? file_identity(name) : std::nullopt;
    // A null name or one that cannot be looked up falls through to the size and time tests on the
    // open file.
    if (named && *named != opened.identity) {
        change.kind = FileChange::Kind::replaced;
    } else if (now->size != opened.size) {
        change.kind = FileChange::Kind::resized;
    } else if (now->modified != opened.modified) {
        change.kind = FileChange::Kind::rewritten;
    } else {
        return std::nullopt;
    }
    return change;
}

}  // namespace tarnwick
