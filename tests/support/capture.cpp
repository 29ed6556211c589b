#include "capture.hpp"

#include <stdexcept>

namespace tarnwick::testing {

std::string capture(const std::function<void(std::FILE*)>& write) {
    std::FILE* stream = std::tmpfile();
    if (stream == nullptr) throw std::runtime_error("tmpfile failed");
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
    std::FILE* stream = std::tmpfile();
    if (stream == nullptr) throw std::runtime_error("tmpfile failed");
    std::fwrite(content.data(), 1, content.size(), stream);
    std::rewind(stream);
    return stream;
}

}  // namespace tarnwick::testing
