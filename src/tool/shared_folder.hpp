#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

// Files in a folder that others write to as well, a tosser's inbound say,
// where another user may plant a file or a symbolic link under any name we
// might choose. Each call answers with 0 or the system's error number.
// One implementation per system, chosen by the build.

/// A file this run created itself, open for writing; closed, not removed,
/// when it goes.
class NewFile {
  public:
    /// Creates `path` readable and writable by its owner alone, only where
    /// nothing stands under that name, a symbolic link included: error() is
    /// then EEXIST and nothing was touched.
    explicit NewFile(const std::filesystem::path& path);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    /// 0 when the file was created.
    int error() const { return error_; }

    /// Writes all of `bytes`.
    int write_all(std::string_view bytes);

    /// Forces what was written to the disk, gives the file the permissions
    /// the umask allows a new file, and closes it.
    int finish();

  private:
    int descriptor_ = -1;
    int error_ = 0;
};

/// Gives the file named `from` the name `to` unless something already has
/// that name (EEXIST, and nothing changes); afterwards `from` names nothing
/// (as far as the system lets it be removed: the file has its name all the same).
int claim_name(const std::filesystem::path& from, const std::filesystem::path& to);

/// A small file of state, opened (created when missing, never through a
/// symbolic link) and locked against every other run until it goes: a run
/// that wants it meanwhile waits.
class LockedFile {
  public:
    explicit LockedFile(const std::filesystem::path& path);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    /// 0 when the file is open and locked.
    int error() const { return error_; }

    /// Whether it is a regular file of the user this program runs as, so
    /// that no one else can have put what it holds there.
    bool ours() const;

    /// Its bytes, at most `most` of them.
    int read(std::string& bytes, std::size_t most);

    /// Replaces its bytes with `bytes` and forces them to the disk.
    int rewrite(std::string_view bytes);

  private:
    int descriptor_ = -1;
    int error_ = 0;
};

/// Holds back the signals that end a run from outside (interrupt, hang-up,
/// termination) while it lives, so that a file being put in place is never
/// left half-done; one that came meanwhile takes effect when it goes.
class HeldSignals {
  public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
};

/// A file grown past the size limit of the process makes the write fail
/// with the system's reason rather than end the program unannounced.
void make_file_size_limit_a_write_error();

}  // namespace tarnwick
