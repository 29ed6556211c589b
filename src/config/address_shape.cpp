#include "config/address_shape.hpp"

#include <charconv>
#include <cstdint>

namespace tarnwick {
namespace {

// Takes a part of 1 to 5 digits worth at most 65535 from the front of `text`.
bool take_part(std::string_view& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto length = static_cast<std::size_t>(end - text.data());
    if (error != std::errc{} || length == 0 || value > 65535) return false;
    text.remove_prefix(length);
    return true;
}

// Takes "part" followed by `mark` when the text holds that mark.
bool take_part_before(std::string_view& text, char mark) {
    if (text.find(mark) == std::string_view::npos) return true;
    if (!take_part(text) || text.empty() || text.front() != mark) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

bool parses_whole(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    if (!take_part_before(text, ':') || !take_part_before(text, '/')) return false;
    if (text.empty()) return true;  // "2:250/" and the like
    if (text.front() != '.' && !take_part(text)) return false;
    if (text.empty()) return true;
    if (text.front() != '.') return false;
    text.remove_prefix(1);
    return text.empty() || (take_part(text) && text.empty());
}

}  // namespace tarnwick
