#include "plain_reader.hpp"

#include <cstring>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tarnwick::bench {
namespace {

// The only calls that differ between the systems. Windows reads at most
// INT_MAX bytes a call; the buffer is far smaller.
#if defined(_WIN32)
int open_file(const char* name) { return _open(name, _O_RDONLY | _O_BINARY); }
std::ptrdiff_t read_file(int handle, std::uint8_t* into, std::size_t most) {
    return _read(handle, into, static_cast<unsigned>(most));
}
void close_file(int handle) { _close(handle); }
#else
int open_file(const char* name) { return open(name, O_RDONLY); }
std::ptrdiff_t read_file(int handle, std::uint8_t* into, std::size_t most) {
    return read(handle, into, most);
}
void close_file(int handle) { close(handle); }
#endif

}  // namespace

PlainReader::PlainReader(const char* name, std::span<std::uint8_t> buffer)
    : buffer_(buffer), handle_(open_file(name)) {}

PlainReader::~PlainReader() {
    if (is_open()) close_file(handle_);
}

bool PlainReader::fill(std::size_t count) {
    if (ready() >= count) return true;
    // What is left is shorter than one record: moving it costs nothing.
    std::memmove(buffer_.data(), bytes(), ready());
    end_ = ready();
    begin_ = 0;
    while (end_ < count) {
        const std::ptrdiff_t got = read_file(handle_, buffer_.data() + end_, buffer_.size() - end_);
        if (got <= 0) {
            failed_ = got < 0;
            return false;
        }
        end_ += static_cast<std::size_t>(got);
    }
    return true;
}

bool PlainReader::skip(std::size_t count) {
    while (ready() < count) {
        count -= ready();
        begin_ = end_ = 0;
        if (!fill(1)) return false;
    }
    advance(count);
    return true;
}

}  // namespace tarnwick::bench
