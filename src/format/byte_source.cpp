#include "format/byte_source.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tarnwick {

ByteSource::ByteSource(std::FILE* file, ReadBuffer& buffer, ReadAhead* ahead)
    : file_(file), buffer_(buffer.data()), ahead_(ahead) {
    // Our buffer is the only one: stdio would copy every byte a second time.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    position_ = end_ = buffer_;
    mapped_size_ = mappable_size(file_);
}

ByteSource::ByteSource(std::span<const std::uint8_t> bytes)
    : position_(bytes.data()), end_(bytes.data() + bytes.size()), delivered_(bytes.size()) {}

ByteSource::~ByteSource() {
    release(std::move(next_window_));
    release(std::move(window_));
}

// A window the other thread may be reading is unmapped by that thread, after it.
void ByteSource::release(MappedView window) {
    if (ahead_ != nullptr) ahead_->retire(std::move(window));
}

// False when nothing came.
bool ByteSource::refill() {
    if (file_ == nullptr) return false;
    return mapped_size_ != 0 ? map_next_window() : read_more();
}

// The next window starts at the granule that holds the first byte not yet
// taken, so the bytes left over stay in view. A file whose size changed since
// it was opened, or that the system will not map, is read from here on: its
// bytes past a new end must never be touched through a mapping.
bool ByteSource::map_next_window() {
    if (mappable_size(file_) != mapped_size_) return read_from_here();
    if (delivered_ == mapped_size_) return false;
    const std::uint64_t next = offset();
    std::uint64_t start = 0;
    MappedView window = window_from(next, start);
    if (!window) return read_from_here();
    release(std::exchange(window_, std::move(window)));
    const std::size_t length = window_.bytes().size();
    position_ = window_.bytes().data() + (next - start);
    end_ = window_.bytes().data() + length;
    delivered_ = start + length;
    map_ahead();
    return true;
}

// The window mapped early when it holds `next`, else a new one from the
// granule that holds it.
MappedView ByteSource::window_from(std::uint64_t next, std::uint64_t& start) {
    if (next_window_ && next_start_ <= next && next - next_start_ < next_window_.bytes().size()) {
        start = next_start_;
        return std::move(next_window_);
    }
    release(std::move(next_window_));
    start = next - next % map_granularity();
    const auto length =
        static_cast<std::size_t>(std::min<std::uint64_t>(window_size, mapped_size_ - start));
    return map_file_part(file_, start, length);
}

// Maps the window after this one and has the other thread fault it in. It
// starts a take's length before this one ends, so that a take this window
// cannot give finds its first byte in it.
void ByteSource::map_ahead() {
    if (ahead_ == nullptr || delivered_ == mapped_size_) return;
    const std::uint64_t from = delivered_ - std::min<std::uint64_t>(delivered_, buffer_size);
    next_start_ = from - from % map_granularity();
    const auto length =
        static_cast<std::size_t>(std::min<std::uint64_t>(window_size, mapped_size_ - next_start_));
    next_window_ = map_file_part(file_, next_start_, length);
    // Only the part this window does not hold: its own pages are in already.
    const std::size_t overlap = static_cast<std::size_t>(delivered_ - next_start_);
    if (next_window_) ahead_->warm(next_window_.bytes().subspan(overlap));
}

// Leaves the mapping for the buffer, which takes over the bytes left in the
// window (fewer than a take asks for, so they fit), then reads on from the
// window's end.
bool ByteSource::read_from_here() {
    const std::size_t left = available();
    std::memcpy(buffer_, position_, left);
    position_ = buffer_;
    end_ = buffer_ + left;
    release(std::move(window_));
    release(std::move(next_window_));
    mapped_size_ = 0;
    return seek_to(file_, delivered_) && read_more();
}

// Moves what is left to the front and tops the buffer up; false when nothing came.
bool ByteSource::read_more() {
    const std::size_t left = available();
    std::memmove(buffer_, position_, left);
    const std::size_t got = std::fread(buffer_ + left, 1, buffer_size - left, file_);
    position_ = buffer_;
    end_ = position_ + left + got;
    delivered_ += got;
    return got > 0;
}

// True once `count` bytes are buffered; false, with nothing left, when they never come.
bool ByteSource::ensure(std::size_t count) {
    while (available() < count) {
        if (!refill()) {
            position_ = end_;
            return false;
        }
    }
    return true;
}

const std::uint8_t* ByteSource::take_after_refill(std::size_t count) {
    if (!ensure(count)) return nullptr;
    const std::uint8_t* bytes = position_;
    position_ += count;
    return bytes;
}

std::span<const std::uint8_t> ByteSource::take_records(std::size_t size, std::size_t most) {
    if (!ensure(size)) return {};
    const std::size_t bytes = std::min(most, available() / size) * size;
    const std::uint8_t* first = position_;
    position_ += bytes;
    return {first, bytes};
}

void ByteSource::skip(std::size_t count) {
    while (count > 0) {
        if (available() == 0 && !refill()) return;
        const std::size_t step = std::min(count, available());
        position_ += step;
        count -= step;
    }
}

}  // namespace tarnwick
