#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tarnwick {

/// The memory that statistics files are read through: one per run, handed
/// to the ByteSource of every file in turn. A buffer of its own per file
/// would cost an allocation and, cleared as a vector clears it, a write of
/// every byte for each file opened, however small the file.
class ReadBuffer {
  public:
    static constexpr std::size_t size = 256 * 1024;

    // Left uninitialised: only bytes that a read has filled are ever looked at.
    ReadBuffer() : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(size)) {}

    std::uint8_t* data() { return bytes_.get(); }

  private:
    std::unique_ptr<std::uint8_t[]> bytes_;
};

}  // namespace tarnwick
