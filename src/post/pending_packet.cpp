/*
 * Carries a packet from a temporary file to its final name: start() holds signals and creates the
 * file, write() fills it, and commit() finishes, closes and names it. A step that fails records
 * the reason in problem_ and lets go of the file and the signals. write() and commit() use file_
 * unchecked, so they may be called only after a start() that returned true and no failure since.
 */
#include "post/pending_packet.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "post/messages.hpp"

namespace tarnwick {
namespace {

constexpr int name_tries = 1000;

std::string temporary_file_name(std::uint32_t seed) {
    // A tosser takes only *.pkt files, so it never sees one half-written.
    return "tarnwick-" + eight_hex_digits(seed) + ".tmp";
}

}  // namespace

std::string packet_file_name(std::uint32_t stamp) { return eight_hex_digits(stamp) + ".pkt"; }

PendingPacket::PendingPacket(std::string folder, std::uint32_t name_seed)
    : folder_(std::move(folder)), name_seed_(name_seed) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder_, error)) {
        problem_ = "cannot write a packet into '" + folder_ + "': no such folder";
        return;
    }
    // The trial uses up a name seed, so the packet's own file starts from a later name.
    if (start()) discard();
}

PendingPacket::~PendingPacket() { discard(); }

bool PendingPacket::start() {
    // Signals are held before the file exists, since one that struck between its creation and the
    // note in temporary_ would leave it behind.
    held_.emplace();
    for (int i = 0; i < name_tries; ++i) {
        const auto candidate = std::filesystem::path(folder_) / temporary_file_name(name_seed_++);
        auto file = std::make_unique<NewFile>(candidate);
        if (file->error() == 0) {
            file_ = std::move(file);
            temporary_ = candidate;
            return true;
        }
        // Only a taken name is worth another try; other errors, such as a folder that denies
        // writing, end the search at once with their own reason.
        if (file->error() != EEXIST) {
            fail("cannot write a packet into '" + folder_ + "'", file->error());
            held_.reset();
            return false;
        }
    }
    problem_ = "cannot write a packet into '" + folder_ + "': no free name";
    held_.reset();
    return false;
}

bool PendingPacket::write(std::string_view bytes) {
    if (const int error = file_->write_all(bytes); error != 0) {
        fail("cannot write a packet into '" + folder_ + "'", error);
        discard();
        return false;
    }
    return true;
}

bool PendingPacket::commit(std::uint32_t stamp) {
    if (const int error = file_->finish(); error != 0) {
        fail("cannot write a packet into '" + folder_ + "'", error);
        discard();
        return false;
    }
    file_.reset();
    const bool named = claim_packet_name(stamp);
    // After a successful claim temporary_ is already empty, so this only releases the signals;
    // after a failed one it also removes the file.
    discard();
    return named;
}

bool PendingPacket::claim_packet_name(std::uint32_t stamp) {
    for (int i = 0; i < name_tries; ++i) {
        const std::string file_name = packet_file_name(stamp++);
        const int error = claim_name(temporary_, std::filesystem::path(folder_) / file_name);
        if (error == EEXIST) continue;
        if (error != 0) {
            fail("cannot name the packet in '" + folder_ + "'", error);
            return false;
        }
        temporary_.clear();
        // Folders "in" and "in/" both give "in/0000002a.pkt" for stamp 42.
        name_ = folder_ + (folder_.ends_with('/') ? "" : "/") + file_name;
        return true;
    }
    problem_ = "cannot name the packet in '" + folder_ + "': no free name";
    return false;
}

// Closes and removes the temporary file, if there is one, and only then
// lets a signal that came meanwhile take effect.
void PendingPacket::discard() {
    file_.reset();
    if (!temporary_.empty()) {
        std::error_code ignored;
        // An error here is dropped, so problem_ keeps the reason for the first failure.
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
    held_.reset();
}

void PendingPacket::fail(const std::string& what, int error) {
    problem_ = what + ": " + std::strerror(error);
}

// The chain stops at the first failure, so neither write() nor commit() meets an empty file_.
bool commit_whole(PendingPacket& packet, std::string_view bytes, std::uint32_t stamp) {
    return packet.start() && packet.write(bytes) && packet.commit(stamp);
}

}  // namespace tarnwick
