#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "format/read_buffer.hpp"
#include "tool/mapped_file.hpp"
#include "tool/read_ahead.hpp"

namespace tarnwick {

/// Sequential reader of a statistics file. A regular file is mapped into
/// memory a window at a time, so its bytes are read where the system keeps
/// them, not copied; anything else is read through a large buffer. Only reads
/// forward, so pipes and character devices work as well as files.
class ByteSource {
  public:
    static constexpr std::size_t buffer_size = ReadBuffer::size;
    /// The most of a regular file mapped at once: large enough that a run of
    /// files costs few mappings, small enough not to weigh on the peak RSS.
    static constexpr std::size_t window_size = 1024 * 1024;
    // A window starts up to a granule (a page; 64 KiB on Windows) before the
    // first byte not yet taken, and must still hold the largest take.
    static_assert(window_size >= buffer_size + 256 * 1024);

    /// Reads an open stream, mapped or through `buffer`, which no other
    /// ByteSource may use at the same time; the stream must be handed over
    /// before any other I/O on it. With `ahead`, which must outlive it, the
    /// next window of a mapped file is mapped early and brought in on
    /// another thread.
    ByteSource(std::FILE* file, ReadBuffer& buffer, ReadAhead* ahead = nullptr);
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    ~ByteSource();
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

  private:
    std::size_t available() const { return static_cast<std::size_t>(end_ - position_); }
    bool refill();
    bool map_next_window();
    MappedView window_from(std::uint64_t next, std::uint64_t& start);
    void map_ahead();
    void release(MappedView window);
    bool read_from_here();
    bool read_more();
    const std::uint8_t* take_after_refill(std::size_t count);
    bool ensure(std::size_t count);

    std::FILE* file_ = nullptr;
    std::uint8_t* buffer_ = nullptr;
    const std::uint8_t* position_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    std::uint64_t delivered_ = 0;  ///< bytes that have entered the buffer or the window
    MappedView window_;
    ReadAhead* ahead_ = nullptr;
    MappedView next_window_;  ///< mapped early, with `ahead_`: it starts at `next_start_`
    std::uint64_t next_start_ = 0;
    std::uint64_t mapped_size_ = 0;  ///< the file's size while it is mapped; 0 when read
};

}  // namespace tarnwick
