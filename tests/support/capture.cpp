#include "capture.hpp"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace tarnwick::testing {
namespace {

// A read-write binary stream on a file of its own that goes away when the
// stream is closed. On Windows std::tmpfile() makes that file in the root of
// the current drive, where an ordinary user may not write, under a name made
// from the process id; under Wine, with test programs starting and ending in
// quick succession, it fails now and then. There the file goes to the user's
// temporary folder instead, under a random name, opened with "D" (deleted
// when closed).
std::FILE* temporary_stream() {
#ifdef _WIN32
    std::random_device random;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("tarnwick-" + std::to_string(random()) + "-" + std::to_string(random()) + ".tmp");
    std::FILE* stream = _wfopen(path.c_str(), L"w+bD");
#else
    std::FILE* stream = std::tmpfile();
#endif
    if (stream == nullptr) throw std::runtime_error("no temporary file");
    return stream;
}

}  // namespace

std::string capture(const std::function<void(std::FILE*)>& write) {
    std::FILE* stream = temporary_stream();
    write(stream);
    std::rewind(stream);
    std::string text;
    for (int c = std::getc(stream); c != EOF; c = std::getc(stream)) {
        text.push_back(static_cast<char>(c));
    }
    std::fclose(stream);
    return text;
}

std::FILE* stream_with(const std::string& content) {
    std::FILE* stream = temporary_stream();
    std::fwrite(content.data(), 1, content.size(), stream);
    std::rewind(stream);
    return stream;
}

}  // namespace tarnwick::testing
