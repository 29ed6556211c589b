/*
 * Reserves a run of serials by reading the next free one from a locked file, choosing where the
 * run begins and writing back the serial after its end. The LockedFile lives through both the read
 * and the rewrite, so no other run can take the same serials in between. Check problem before
 * using first, which is set even when the rewrite fails.
 */
#include "post/msgid_serials.hpp"

#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "post/messages.hpp"
#include "tool/shared_folder.hpp"

namespace tarnwick {
namespace {

// The file holds the next free serial as eight hex digits and a line feed.
constexpr std::size_t serial_text_size = 9;

std::optional<std::uint32_t> stored_serial(std::string_view text) {
    if (text.size() != serial_text_size || text.back() != '\n') return std::nullopt;
    std::uint32_t serial = 0;
    for (const char c : text.substr(0, 8)) {
        const char* digits = "0123456789abcdef";
        // strchr() also finds the string's closing NUL, so without the test a NUL byte would pass
        // as a digit worth 16.
        const char* digit = c != '\0' ? std::strchr(digits, c) : nullptr;
        if (digit == nullptr) return std::nullopt;
        serial = serial << 4 | static_cast<std::uint32_t>(digit - digits);
    }
    return serial;
}

// The difference wraps, so the order survives the turn past 2^32: serial 5 against clock
// 0xFFFFFFF0 gives 0x15 and is past it, while the reverse gives 0xFFFFFFEB and is not.
bool at_or_past(std::uint32_t serial, std::uint32_t clock) {
    return static_cast<std::uint32_t>(serial - clock) < 0x80000000u;
}

std::string cannot_keep(const std::string& path, const std::string& reason) {
    return "cannot keep MSGID serials in '" + path + "': " + reason;
}

}  // namespace

SerialTaking take_serials(const std::string& folder, std::uint32_t count, std::uint32_t clock) {
    const std::string path = (std::filesystem::path(folder) / serial_file_name).string();
    SerialTaking taking;
    LockedFile file(path);
    if (file.error() != 0) {
        taking.problem = cannot_keep(path, std::strerror(file.error()));
        return taking;
    }
    if (!file.ours()) {
        taking.problem = cannot_keep(path, "not a regular file of this user's");
        return taking;
    }
    std::string text;
    if (const int error = file.read(text, serial_text_size + 1); error != 0) {
        taking.problem = cannot_keep(path, std::strerror(error));
        return taking;
    }
    const std::optional<std::uint32_t> stored = stored_serial(text);
    // An empty text means that no serial was stored yet, which is no damage and needs no warning.
    if (!stored && !text.empty()) {
        taking.warning = "'" + path + "' was damaged: the MSGID serials go on from the clock";
    }
    taking.first = stored && at_or_past(*stored, clock) ? *stored : clock;
    if (const int error = file.rewrite(eight_hex_digits(taking.first + count) + "\n"); error != 0) {
        taking.problem = cannot_keep(path, std::strerror(error));
    }
    return taking;
}

}  // namespace tarnwick
