/*
 * Creates, fills, renames and locks files through POSIX descriptors, handing back errno values
 * rather than throwing. A new file goes from its constructor through write_all() to finish(),
 * which closes it; claim_name() can then link it under another name. The destructors close
 * whatever descriptor is still open, and -1 marks that there is none.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tool/shared_folder.hpp"

namespace tarnwick {
namespace {

int error_of(int result) { return result == 0 ? 0 : errno; }

sigset_t signals_from_outside() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    sigaddset(&signals, SIGTERM);
    return signals;
}

// The umask can be read only by setting it, so it is 0 for a moment and then put back.
mode_t umask_now() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

NewFile::NewFile(const std::filesystem::path& path) {
    // O_EXCL fails on any name that stands, a symbolic link too, dangling or not.
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) error_ = errno;
}

NewFile::~NewFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

int NewFile::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take only part: of 10 bytes with 4 written, the next turn starts at the
        // fifth.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int NewFile::finish() {
    constexpr mode_t readable_by_all = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    int error = error_of(::fsync(descriptor_));
    // With a umask of 022, 0666 becomes 0644. The mode is widened only once the contents are on
    // the disk.
    if (error == 0) error = error_of(::fchmod(descriptor_, readable_by_all & ~umask_now()));
    // Closed even after a failure, whose error is the one returned; -1 then keeps the destructor
    // from closing the number again.
    const int closed = error_of(::close(descriptor_));
    descriptor_ = -1;
    return error != 0 ? error : closed;
}

int claim_name(const std::filesystem::path& from, const std::filesystem::path& to) {
    // link() never replaces what stands at `to`, as rename() would. Once it
    // has the name, the file is in place, whatever becomes of the old name.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

LockedFile::LockedFile(const std::filesystem::path& path) {
    descriptor_ =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) {
        error_ = errno;
        return;
    }
    // A signal may interrupt the wait for the lock, which then starts over; any other failure ends
    // up in error_.
    while (::flock(descriptor_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error_ = errno;
            return;
        }
    }
}

LockedFile::~LockedFile() {
    if (descriptor_ >= 0) ::close(descriptor_);  // which releases the lock
}

bool LockedFile::ours() const {
    struct stat status {};
    return ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid();
}

int LockedFile::read(std::string& bytes, std::size_t most) {
    bytes.assign(most, '\0');
    const ssize_t got = ::pread(descriptor_, bytes.data(), most, 0);
    if (got < 0) return errno;
    // Cut to what was there: a 3-byte file read with `most` at 10 gives 3 bytes.
    bytes.resize(static_cast<std::size_t>(got));
    return 0;
}

int LockedFile::rewrite(std::string_view bytes) {
    const ssize_t written = ::pwrite(descriptor_, bytes.data(), bytes.size(), 0);
    if (written < 0) return errno;
    if (static_cast<std::size_t>(written) != bytes.size()) return ENOSPC;
    // Writing 3 bytes over 5 leaves 2 old ones at the end until this cuts them off.
    if (::ftruncate(descriptor_, static_cast<off_t>(bytes.size())) != 0) return errno;
    return error_of(::fsync(descriptor_));
}

HeldSignals::HeldSignals() {
    const sigset_t held = signals_from_outside();
    ::sigprocmask(SIG_BLOCK, &held, nullptr);
}

HeldSignals::~HeldSignals() {
    const sigset_t held = signals_from_outside();
    ::sigprocmask(SIG_UNBLOCK, &held, nullptr);
}

// With SIGXFSZ ignored, the write returns EFBIG.
void make_file_size_limit_a_write_error() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tarnwick
