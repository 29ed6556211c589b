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

    ReadBuffer();
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;

    std::uint8_t* data() { return first_; }

  private:
    std::unique_ptr<std::uint8_t[]> block_;
    std::uint8_t* first_ = nullptr;
};

}  // namespace tarnwick
