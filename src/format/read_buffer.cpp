#include "format/read_buffer.hpp"

#include <memory>

namespace tarnwick {
namespace {

constexpr std::size_t page_size = 4096;

}  // namespace

// The block is left uninitialised: only bytes that a read has filled are
// ever looked at. Its first byte stands half a page into a page. The system
// copies a file into it from the page cache, whose pages start at page
// boundaries; where the copy's source and target lie a multiple of 4 KiB
// apart, the processor takes its loads for ones that depend on the stores
// just made, and the copy slows down: a buffer at the start of a page made
// reading 276 MB spend a third more time in the system.
ReadBuffer::ReadBuffer()
    : block_(std::make_unique_for_overwrite<std::uint8_t[]>(size + 2 * page_size)) {
    void* first = block_.get();
    std::size_t space = size + 2 * page_size;
    std::align(page_size, size + page_size, first, space);
    first_ = static_cast<std::uint8_t*>(first) + page_size / 2;
}

}  // namespace tarnwick
