#include "tool/scratch_stream.hpp"

#include <filesystem>
#include <random>
#include <string>

namespace tarnwick {

// On Windows std::tmpfile() makes its file in the root of the current drive,
// where an ordinary user may not write; there the file goes to the user's
// temporary folder under a random name, opened with "D" (deleted when
// closed), with a few more tries should a name be taken.
FileHandle open_scratch_stream() {
    constexpr int tries = 100;
    for (int i = 0; i < tries; ++i) {
#ifdef _WIN32
        std::random_device random;
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error) return nullptr;
        const std::filesystem::path path = folder / ("tarnwick-" + std::to_string(random()) + "-" +
                                                     std::to_string(random()) + ".tmp");
        if (std::FILE* stream = _wfopen(path.c_str(), L"w+bD")) return FileHandle(stream);
#else
        if (std::FILE* stream = std::tmpfile()) return FileHandle(stream);
#endif
    }
    return nullptr;
}

bool read_back(std::FILE* stream, std::string& bytes) {
    if (std::fflush(stream) != 0 || std::fseek(stream, 0, SEEK_SET) != 0) return false;
    bytes.clear();
    char block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, stream)) != 0) bytes.append(block, got);
    return std::ferror(stream) == 0;
}

}  // namespace tarnwick
