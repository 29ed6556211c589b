/*
 * Formats console messages and passes them to the sink, remembering whether the last text left the
 * cursor after a bare carriage return.
 */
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
    out_.write(text.data(), text.size());
    // An empty text puts nothing on the stream, so the earlier state still holds.
    if (!text.empty()) *after_carriage_return_ = text.back() == '\r';
}

void Console::own_line(std::string_view line) const {
    if (*after_carriage_return_) out_.write("\n", 1);
    out_.write(line.data(), line.size());
    out_.write("\n", 1);
    *after_carriage_return_ = false;
}

std::string vformatted(const char* format, std::va_list args) {
    // The measuring call uses up args, so the second pass needs its own copy.
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The extra byte is for the terminator, which lands on the string's own.
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace tarnwick
