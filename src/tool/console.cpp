#include "tool/console.hpp"

namespace tarnwick {

void Console::note(const char* format, ...) const {
    if (quiet_) return;
    std::va_list args;
    va_start(args, format);
    write(format, args);
    va_end(args);
}

void Console::problem(const char* format, ...) const {
    std::va_list args;
    va_start(args, format);
    write(format, args);
    va_end(args);
}

void Console::write(const char* format, std::va_list args) const {
    const std::string text = vformatted(format, args);
    std::fwrite(text.data(), 1, text.size(), stream_);
    if (!text.empty()) *after_carriage_return_ = text.back() == '\r';
}

void Console::own_line(std::string_view line) const {
    if (*after_carriage_return_) std::fputc('\n', stream_);
    std::fwrite(line.data(), 1, line.size(), stream_);
    std::fputc('\n', stream_);
    *after_carriage_return_ = false;
}

std::string vformatted(const char* format, std::va_list args) {
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace tarnwick
