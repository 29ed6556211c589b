#include "format/byte_source.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tarnwick {

ByteSource::ByteSource(std::FILE* file, ReadBuffer& buffer, const char* name)
    : file_(file), name_(name), opened_(open_file_state(file)), buffer_(buffer.data()) {
    // Our buffer is the only one: stdio would copy every byte a second time.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    position_ = end_ = buffer_;
}

ByteSource::ByteSource(std::span<const std::uint8_t> bytes)
    : position_(bytes.data()), end_(bytes.data() + bytes.size()), delivered_(bytes.size()) {}

std::optional<FileChange> ByteSource::change_since_opened() const {
    if (!opened_) return std::nullopt;
    return file_change(*opened_, file_, name_);
}

// Moves what is left to the front and tops the buffer up; false when nothing
// came. A read that fails ends the bytes as the end of the file does, but
// keeps its reason, and nothing more is read after it.
bool ByteSource::refill() {
    if (file_ == nullptr || read_error_ != 0) return false;
    // A file may have grown since a read met its end, which some C libraries
    // (Windows') keep until the file is sought; a pipe cannot be, and then
    // only the indicators are cleared.
    if (std::feof(file_)) {
        std::fseek(file_, 0, SEEK_CUR);
        std::clearerr(file_);
    }
    const std::size_t left = available();
    std::memmove(buffer_, position_, left);
    errno = 0;
    const std::size_t got = std::fread(buffer_ + left, 1, buffer_size - left, file_);
    if (got < buffer_size - left && std::ferror(file_)) read_error_ = errno != 0 ? errno : EIO;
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
