#include "capture.hpp"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tarnwick::testing {
namespace {

// A read-write binary stream on a file of its own in the temporary folder,
// under a random name, removed once closed: the same on every system.
// std::tmpfile() would make the file on Windows in the root of the current
// drive, where an ordinary user may not write, under names that test
// programs running side by side reach for at once.
class TemporaryFile {
  public:
    TemporaryFile() {
        std::random_device random;
        constexpr int tries = 100;  // should a name be taken
        for (int i = 0; i < tries && stream_ == nullptr; ++i) {
            path_ =
                std::filesystem::temp_directory_path() /
                ("tarnwick-" + std::to_string(random()) + "-" + std::to_string(random()) + ".tmp");
            stream_ = std::fopen(path_.string().c_str(), "w+b");
        }
        if (stream_ == nullptr) throw std::runtime_error("cannot make a temporary file");
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        std::fclose(stream_);
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    std::FILE* stream() const { return stream_; }

  private:
    std::filesystem::path path_;
    std::FILE* stream_ = nullptr;
};

}  // namespace

std::string capture(const std::function<void(std::FILE*)>& write) {
    const TemporaryFile file;
    write(file.stream());
    std::rewind(file.stream());
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.stream())) > 0;) {
        text.append(buffer, got);
    }
    return text;
}

}  // namespace tarnwick::testing
