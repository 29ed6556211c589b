/*
 * Takes a packet from a temporary file to its final name in the same folder. The constructor
 * checks the folder and opens the file; commit() may be called once, and only when ready(), to
 * write, close and rename it. temporary_ decides the cleanup: while it is set the destructor
 * removes that file, and a successful rename clears it.
 */
#include "driver/pending_packet.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "post/messages.hpp"

namespace tarnwick {
namespace {

constexpr int name_tries = 1000;

// Looks at the entry itself without following links, so a symbolic link whose target is missing
// still counts as taken.
bool taken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

// A stamp of 255 gives "000000ff.pkt".
std::string packet_file_name(std::uint32_t stamp) { return eight_hex_digits(stamp) + ".pkt"; }

PendingPacket::PendingPacket(const std::string& folder, std::uint32_t stamp) : folder_(folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        problem_ = "cannot write a packet into '" + folder + "': no such folder";
        return;
    }
    // A tosser takes only *.pkt files, so it never sees this one half-written.
    for (int i = 0; i < name_tries && !file_; ++i) {
        const auto path =
            std::filesystem::path(folder) / ("tarnwick-" + eight_hex_digits(stamp++) + ".tmp");
        // The stamp has already moved on, so the next try has a new name.
        if (taken(path)) continue;
        // Cleared so that fail() adds a system reason only when fopen sets one.
        errno = 0;
        file_.reset(std::fopen(path.string().c_str(), "wb"));
        if (!file_) {
            fail("cannot write a packet into '" + folder + "'", errno);
            return;
        }
        temporary_ = path;
    }
    if (!file_) problem_ = "cannot write a packet into '" + folder + "': no free name";
}

PendingPacket::~PendingPacket() {
    if (temporary_.empty()) return;
    // Closed before the removal, as some platforms refuse to remove an open file.
    file_.reset();
    std::error_code error;
    std::filesystem::remove(temporary_, error);
}

void PendingPacket::fail(const std::string& what, int error) {
    problem_ = error != 0 ? what + ": " + std::strerror(error) : what;
}

void PendingPacket::fail(const std::string& what, const std::error_code& error) {
    problem_ = what + ": " + error.message();
}

bool PendingPacket::commit(std::string_view bytes, std::uint32_t stamp) {
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_.get());
    errno = 0;
    const bool flushed = std::fflush(file_.get()) == 0 && std::ferror(file_.get()) == 0;
    const int error = errno;
    // release() keeps the handle from closing the file a second time. The result counts, since a
    // write error may show only at the close. From here on ready() is false, whatever the outcome.
    const bool closed = std::fclose(file_.release()) == 0;
    if (written != bytes.size() || !flushed || !closed) {
        fail("cannot write the packet '" + temporary_.string() + "'", error);
        return false;
    }
    for (int i = 0; i < name_tries; ++i) {
        const std::string file_name = packet_file_name(stamp++);
        const auto path = std::filesystem::path(folder_) / file_name;
        if (taken(path)) continue;
        std::error_code renamed;
        std::filesystem::rename(temporary_, path, renamed);
        if (renamed) {
            fail("cannot name the packet '" + path.string() + "'", renamed);
            return false;
        }
        temporary_.clear();
        // Folders "out" and "out/" both give "out/000000ff.pkt".
        name_ = folder_ + (folder_.ends_with('/') ? "" : "/") + file_name;
        return true;
    }
    problem_ = "cannot name the packet in '" + folder_ + "': no free name";
    return false;
}

}  // namespace tarnwick
