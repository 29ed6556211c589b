#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnwick::bench {

/// A file read with plain read() calls into a buffer the caller lends, for
/// the floor. Bytes are taken from the front of what the buffer holds; the
/// next read fills it again. Only for the benchmark: it shares nothing with
/// the program's own reader, so that reader's changes cannot move it.
class PlainReader {
  public:
    PlainReader(const char* name, std::span<std::uint8_t> buffer);
    ~PlainReader();
    PlainReader(const PlainReader&) = delete;
    PlainReader& operator=(const PlainReader&) = delete;

    bool is_open() const { return handle_ >= 0; }
    /// True when a read failed, as against the file ending.
    bool failed() const { return failed_; }

    /// Makes at least `count` bytes (no more than the buffer holds) ready at
    /// bytes(); false when the file ends first.
    bool fill(std::size_t count);
    const std::uint8_t* bytes() const { return buffer_.data() + begin_; }
    std::size_t ready() const { return end_ - begin_; }
    void advance(std::size_t count) { begin_ += count; }
    /// Passes over `count` bytes; false when the file ends first.
    bool skip(std::size_t count);

  private:
    std::span<std::uint8_t> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    int handle_ = -1;
    bool failed_ = false;
};

}  // namespace tarnwick::bench
