#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>

#include "format/read_buffer.hpp"
#include "tool/file_change.hpp"

namespace tarnwick {

/// Sequential reader of a statistics file through a large buffer. Only reads
/// forward, so pipes and character devices work as well as files, and a file
/// cut short or grown while it is read simply ends where its bytes end; what
/// a regular file looked like when handed over is kept, so that such a
/// change can be told afterwards.
class ByteSource {
  public:
    static constexpr std::size_t buffer_size = ReadBuffer::size;

    /// Reads an open stream through `buffer`, which no other ByteSource may
    /// use at the same time; the stream must be handed over before any other
    /// I/O on it. `name` is the one it was opened by; null for a file
    /// without one (a temporary file), which no other file can replace.
    ByteSource(std::FILE* file, ReadBuffer& buffer, const char* name);
    /// Reads bytes already in memory (tests, fuzzing).
    explicit ByteSource(std::span<const std::uint8_t> bytes);

    /// The next `count` bytes, or null when fewer are left (then none are left).
    /// The pointer is valid until the next call. Inline: it runs for every record.
    const std::uint8_t* take(std::size_t count) {
        if (available() < count) return take_after_refill(count);
        const std::uint8_t* bytes = position_;
        position_ += count;
        return bytes;
    }

    /// Between 1 and `most` whole records of `size` bytes, as many as are
    /// buffered; empty when not one is left (then nothing is left). Valid
    /// until the next call. Lets a caller decode a run of records in one loop.
    std::span<const std::uint8_t> take_records(std::size_t size, std::size_t most);

    /// Moves forward by `count` bytes; past the end simply leaves nothing to read.
    void skip(std::size_t count);

    /// Bytes passed so far: taken, skipped, or left over when a take came up short.
    std::uint64_t offset() const { return delivered_ - available(); }

    /// The system's error number when the bytes ran out because reading
    /// failed; 0 when they ran out at the end of the file.
    int read_error() const { return read_error_; }

    /// How the regular file read differs from what it was when handed over:
    /// cut, grown, rewritten or replaced under its name. None for bytes in
    /// memory, a pipe or a device, and for a file unchanged.
    std::optional<FileChange> change_since_opened() const;

  private:
    std::size_t available() const { return static_cast<std::size_t>(end_ - position_); }
    bool refill();
    const std::uint8_t* take_after_refill(std::size_t count);
    bool ensure(std::size_t count);

    std::FILE* file_ = nullptr;
    const char* name_ = nullptr;
    std::optional<FileState> opened_;
    std::uint8_t* buffer_ = nullptr;
    const std::uint8_t* position_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    std::uint64_t delivered_ = 0;  ///< bytes that have entered the buffer
    int read_error_ = 0;
};

}  // namespace tarnwick
