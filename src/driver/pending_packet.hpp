#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "tool/open_for_reading.hpp"

namespace tarnwick {

/// A packet on its way into a folder: a temporary file there from the start
/// of the run, so that a folder that cannot take it is known before anything
/// is written, and renamed to a free "xxxxxxxx.pkt" only once it is whole. A
/// packet not committed leaves nothing behind.
class PendingPacket {
  public:
    /// Makes the temporary file in `folder`; `stamp` seeds its name. Check
    /// ready() and, when it is not, problem().
    PendingPacket(const std::string& folder, std::uint32_t stamp);
    ~PendingPacket();
    PendingPacket(const PendingPacket&) = delete;
    PendingPacket& operator=(const PendingPacket&) = delete;

    bool ready() const { return file_ != nullptr; }
    /// Why the packet could not be made or written, one line.
    const std::string& problem() const { return problem_; }

    /// Writes `bytes` and gives the file the first free packet name from
    /// `stamp` on. True when the packet stands whole under that name.
    bool commit(std::string_view bytes, std::uint32_t stamp);
    /// The name the packet was given, as the folder was named plus the file's name.
    const std::string& name() const { return name_; }

  private:
    void fail(const std::string& what, int error);
    void fail(const std::string& what, const std::error_code& error);

    std::string folder_;
    std::filesystem::path temporary_;
    FileHandle file_;
    std::string name_;
    std::string problem_;
};

/// "xxxxxxxx.pkt": eight lower-case hex digits of `stamp`.
std::string packet_file_name(std::uint32_t stamp);

}  // namespace tarnwick
