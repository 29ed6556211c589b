#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "tool/shared_folder.hpp"

namespace tarnwick {
namespace {

// The C runtime's error number for what a Windows call left in GetLastError().
int error_from_windows() {
    switch (GetLastError()) {
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return EEXIST;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        default:
            return EIO;
    }
}

int write_all_to(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned piece = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX));
        const int written = _write(descriptor, bytes.data(), piece);
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

NewFile::NewFile(const std::filesystem::path& path) {
    error_ = _wsopen_s(&descriptor_, path.c_str(),
                       _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _SH_DENYNO,
                       _S_IREAD | _S_IWRITE);
    if (error_ != 0) descriptor_ = -1;
}

NewFile::~NewFile() {
    if (descriptor_ >= 0) _close(descriptor_);
}

int NewFile::write_all(std::string_view bytes) { return write_all_to(descriptor_, bytes); }

int NewFile::finish() {
    const int error = _commit(descriptor_) == 0 ? 0 : errno;
    const int closed = _close(descriptor_) == 0 ? 0 : errno;
    descriptor_ = -1;
    return error != 0 ? error : closed;
}

int claim_name(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING a name that stands is never replaced.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : error_from_windows();
}

LockedFile::LockedFile(const std::filesystem::path& path) {
    error_ = _wsopen_s(&descriptor_, path.c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                       _SH_DENYNO, _S_IREAD | _S_IWRITE);
    if (error_ != 0) {
        descriptor_ = -1;
        return;
    }
    OVERLAPPED whole_file{};
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor_));
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole_file)) {
        error_ = error_from_windows();
    }
}

LockedFile::~LockedFile() {
    if (descriptor_ >= 0) _close(descriptor_);  // which releases the lock
}

bool LockedFile::ours() const {
    struct _stat64 status {};
    return _fstat64(descriptor_, &status) == 0 && (status.st_mode & _S_IFREG) != 0;
}

int LockedFile::read(std::string& bytes, std::size_t most) {
    if (_lseeki64(descriptor_, 0, SEEK_SET) != 0) return errno;
    bytes.assign(most, '\0');
    const int got = _read(descriptor_, bytes.data(), static_cast<unsigned>(most));
    if (got < 0) return errno;
    bytes.resize(static_cast<std::size_t>(got));
    return 0;
}

int LockedFile::rewrite(std::string_view bytes) {
    if (_lseeki64(descriptor_, 0, SEEK_SET) != 0) return errno;
    if (const int error = write_all_to(descriptor_, bytes); error != 0) return error;
    if (const int error = _chsize_s(descriptor_, static_cast<long long>(bytes.size()));
        error != 0) {
        return error;
    }
    return _commit(descriptor_) == 0 ? 0 : errno;
}

// Windows ends a console program on Ctrl-C or a closed console by calling
// ExitProcess: no handler of ours runs, and a file mid-write stays. The
// packet's temporary file exists only for the moments of its writing.
HeldSignals::HeldSignals() = default;
HeldSignals::~HeldSignals() = default;

// Windows has no per-process file size limit.
void make_file_size_limit_a_write_error() {}

}  // namespace tarnwick
