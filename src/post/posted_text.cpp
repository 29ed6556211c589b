#include "post/posted_text.hpp"

#include <algorithm>
#include <array>

#include "tool/ascii_case.hpp"

namespace tarnwick {
namespace {

bool is_c0_or_del(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

bool is_c1(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F; }

// UTF-8 names: a well-formed sequence stands unless it is a control (C0,
// DEL, or C1, which is C2 80 to C2 9F); every byte of a control or of what
// is not well-formed becomes '?'.
void append_posted_utf8(std::string& posted, std::string_view name) {
    while (!name.empty()) {
        const std::size_t length = utf8_sequence_length(name);
        const auto byte = [name](std::size_t at) { return static_cast<unsigned char>(name[at]); };
        const bool control = length == 0 || (length == 1 && is_c0_or_del(byte(0))) ||
                             (length == 2 && byte(0) == 0xC2 && is_c1(byte(1)));
        const std::size_t taken = std::max<std::size_t>(length, 1);
        if (control) {
            posted.append(taken, '?');
        } else {
            posted.append(name.substr(0, taken));
        }
        name.remove_prefix(taken);
    }
}

// The starts of a line that make it something other than text.
constexpr std::array<std::string_view, 5> control_line_starts = {"\x01", "AREA:", "SEEN-BY:", "---",
                                                                 " * Origin:"};

bool starts_control_line(std::string_view line) {
    for (const std::string_view start : control_line_starts) {
        if (line.size() >= start.size() &&
            equal_ignoring_ascii_case(line.substr(0, start.size()), start)) {
            return true;
        }
    }
    return false;
}

// How far back from the cut a space may be and still be the cut's place.
constexpr std::size_t word_reach = 15;

}  // namespace

std::string posted_name(std::string_view name, Charset charset) {
    std::string posted;
    posted.reserve(name.size());
    if (charset == Charset::utf8) {
        append_posted_utf8(posted, name);
        return posted;
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool control = is_c0_or_del(byte) || (charset == Charset::latin1 && is_c1(byte));
        posted += control ? '?' : c;
    }
    return posted;
}

std::string guarded_lines(std::string_view body) {
    std::string guarded;
    guarded.reserve(body.size());
    bool line_start = true;
    for (std::size_t at = 0; at < body.size(); ++at) {
        if (line_start && starts_control_line(body.substr(at))) guarded += ' ';
        guarded += body[at];
        line_start = body[at] == '\n' || body[at] == '\r';
    }
    return guarded;
}

std::string_view cut_subject(std::string_view subject, std::size_t room, Charset charset) {
    if (subject.size() <= room) return subject;
    std::size_t end = room;
    const auto continues = [subject](std::size_t at) {
        return (static_cast<unsigned char>(subject[at]) & 0xC0) == 0x80;
    };
    if (charset == Charset::utf8) {
        while (end > 0 && continues(end)) --end;
    }
    const std::size_t space = subject.rfind(' ', end);
    if (space != std::string_view::npos && space > 0 && end - space <= word_reach) end = space;
    return subject.substr(0, subject.find_last_not_of(' ', end - 1) + 1);
}

}  // namespace tarnwick
