#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tool/shared_folder.hpp"

namespace tarnwick {

/// A packet on its way into a folder that others write to as well, a
/// tosser's inbound: written piece by piece into a temporary file of its
/// own, forced to the disk, then given the first free "xxxxxxxx.pkt" name
/// without ever replacing a file that stands there. Nothing it makes stays
/// behind when it fails, nor when a signal ends the run meanwhile: from
/// start() on, such signals wait until the file is named or removed.
class PendingPacket {
  public:
    /// Checks at once that `folder` can take a packet, by making a temporary
    /// file there and removing it again. The temporary files' names come from
    /// `name_seed` on, each taken name passed over.
    PendingPacket(std::string folder, std::uint32_t name_seed);
    /// Removes the temporary file of a packet not committed.
    ~PendingPacket();
    PendingPacket(const PendingPacket&) = delete;
    PendingPacket& operator=(const PendingPacket&) = delete;

    /// Why the packet cannot be or was not written, one line; empty while it can.
    const std::string& problem() const { return problem_; }

    /// Makes the packet's temporary file.
    bool start();
    /// Adds `bytes` to it.
    bool write(std::string_view bytes);
    /// Forces the file to the disk and names it with the first free packet
    /// name from `stamp` on. True when the packet stands whole under that name.
    bool commit(std::uint32_t stamp);

    /// The name the packet was given: the folder as named, then the file's name.
    const std::string& name() const { return name_; }

  private:
    bool claim_packet_name(std::uint32_t stamp);
    void discard();
    void fail(const std::string& what, int error);

    std::string folder_;
    std::uint32_t name_seed_;
    std::optional<HeldSignals> held_;
    std::unique_ptr<NewFile> file_;
    std::filesystem::path temporary_;
    std::string name_;
    std::string problem_;
};

/// Writes `bytes` as one whole packet: start(), write() and commit().
bool commit_whole(PendingPacket& packet, std::string_view bytes, std::uint32_t stamp);

/// "xxxxxxxx.pkt": eight lower-case hex digits of `stamp`.
std::string packet_file_name(std::uint32_t stamp);

}  // namespace tarnwick
