#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

namespace tarnwick {

/// A read-only view of part of a file, in memory; unmapped when it goes.
class MappedView {
  public:
    MappedView() = default;
    MappedView(MappedView&& other) noexcept;
    MappedView& operator=(MappedView&& other) noexcept;
    ~MappedView();

    std::span<const std::uint8_t> bytes() const { return {first_, length_}; }
    explicit operator bool() const { return first_ != nullptr; }

  private:
    friend MappedView map_file_part(std::FILE* file, std::uint64_t offset, std::size_t length);
    MappedView(const std::uint8_t* first, std::size_t length) : first_(first), length_(length) {}

    const std::uint8_t* first_ = nullptr;
    std::size_t length_ = 0;
};

/// The size of `file` when it can be read by mapping it: a regular file, not
/// empty, that nothing has been read from yet. 0 for anything else (pipes,
/// FIFOs, terminals and other devices), which must be read as a stream.
std::uint64_t mappable_size(std::FILE* file);

/// The unit of the offsets a view may start at (the page size, on Windows
/// the allocation granularity).
std::size_t map_granularity();

/// A view of `length` bytes of `file` from `offset`, a multiple of
/// map_granularity(), that will be read from start to end; an empty view
/// when the system cannot map it.
MappedView map_file_part(std::FILE* file, std::uint64_t offset, std::size_t length);

/// Moves `file` to `offset` bytes from its start; false when it cannot.
bool seek_to(std::FILE* file, std::uint64_t offset);

}  // namespace tarnwick
