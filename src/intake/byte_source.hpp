#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace tarnwick {

/// Sequential reader of a statistics file through a large buffer of its own.
/// Only reads forward, so pipes and character devices work as well as files.
class ByteSource {
public:
    static constexpr std::size_t buffer_size = 256 * 1024;

    /// Reads an open stream; must be handed over before any other I/O on it.
    explicit ByteSource(std::FILE* file);
    /// Reads bytes already in memory (tests, fuzzing).
    explicit ByteSource(std::span<const std::uint8_t> bytes);

    /// The next `count` bytes, or null when fewer are left (then none are left).
    /// The pointer is valid until the next call.
    const std::uint8_t* take(std::size_t count);

    /// Moves forward by `count` bytes; past the end simply leaves nothing to read.
    void skip(std::size_t count);

private:
    std::size_t available() const { return static_cast<std::size_t>(end_ - position_); }
    bool refill();

    std::FILE* file_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    const std::uint8_t* position_ = nullptr;
    const std::uint8_t* end_ = nullptr;
};

}  // namespace tarnwick
