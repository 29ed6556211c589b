#include "capture.hpp"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace tarnwick::testing {
namespace {

std::FILE* checked(std::FILE* stream, const char* what) {
    if (stream == nullptr) throw std::runtime_error(what);
    return stream;
}

// A read-write binary stream on a file of its own that goes away when the
// stream is closed. On Windows std::tmpfile() makes that file in the root of
// the current drive, where an ordinary user may not write, under a name that
// test programs running side by side can reach for at once; there the file
// goes to the user's temporary folder under a random name, opened with "D"
// (deleted when closed), with a few more tries should a name be taken.
std::FILE* temporary_file() {
    constexpr int tries = 100;
    for (int i = 0; i < tries; ++i) {
#ifdef _WIN32
        std::random_device random;
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() /
            ("tarnwick-" + std::to_string(random()) + "-" + std::to_string(random()) + ".tmp");
        if (std::FILE* stream = _wfopen(path.c_str(), L"w+bD")) return stream;
#else
        if (std::FILE* stream = std::tmpfile()) return stream;
#endif
    }
    return nullptr;
}

std::FILE* temporary_stream_with(std::string_view bytes) {
    std::FILE* stream = checked(temporary_file(), "tmpfile failed");
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::rewind(stream);
    return stream;
}

}  // namespace

#ifdef TARNWICK_CAPTURE_IN_MEMORY

OutputCapture::OutputCapture()
    : file_(checked(open_memstream(&buffer_, &size_), "open_memstream failed")) {}

OutputCapture::~OutputCapture() {
    std::fclose(file_);
    std::free(buffer_);
}

std::string OutputCapture::text() {
    std::fflush(file_);  // brings buffer_ and size_ up to date
    return std::string(buffer_, size_);
}

// fmemopen wants a writable buffer, even to read; bytes_ is that copy.
InputStream::InputStream(std::string_view bytes)
    : bytes_(bytes),
      file_(checked(fmemopen(bytes_.data(), bytes_.size(), "r"), "fmemopen failed")) {}

#else

namespace {

std::string read_all(std::FILE* stream) {
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) {
        text.append(buffer, got);
    }
    return text;
}

}  // namespace

OutputCapture::OutputCapture() : file_(checked(temporary_file(), "tmpfile failed")) {}

OutputCapture::~OutputCapture() { std::fclose(file_); }

std::string OutputCapture::text() {
    std::rewind(file_);
    std::string text = read_all(file_);
    std::fseek(file_, 0, SEEK_END);  // what is written next goes behind
    return text;
}

InputStream::InputStream(std::string_view bytes) : file_(temporary_stream_with(bytes)) {}

#endif

InputStream::~InputStream() { std::fclose(file_); }

std::string capture(const std::function<void(std::FILE*)>& write) {
    OutputCapture output;
    write(output.file());
    return output.text();
}

std::FILE* stream_with(const std::string& content) { return temporary_stream_with(content); }

}  // namespace tarnwick::testing
