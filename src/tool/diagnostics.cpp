#include "tool/diagnostics.hpp"

#include <cstdarg>

#include "tool/assert.hpp"

namespace tarnwick {
namespace {

const char* severity_name(Severity severity) {
    return severity == Severity::error ? "error" : "warning";
}

unsigned char byte_at(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]);
}

// The length of a UTF-8 sequence for a character from U+00A0 on at the
// start of `text`, or 0: its bytes 0x80-0x9F are continuation bytes, which
// a UTF-8 terminal takes as part of the letter, while U+0080-U+009F are
// the C1 controls themselves.
std::size_t printable_utf8_length(std::string_view text) {
    const unsigned char lead = text.empty() ? 0 : byte_at(text, 0);
    if (lead < 0xC2 || lead > 0xF4) return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < length) return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte_at(text, at) & 0xC0) != 0x80) return 0;
    }
    if (lead == 0xC2 && byte_at(text, 1) < 0xA0) return 0;
    return length;
}

std::string counted(std::size_t count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

void Diagnostics::report(const Finding& finding) {
    // The table of kinds says which errors make --strict's status 2: every
    // error that does not end the run, and no other.
    TARNWICK_ASSERT(finding.severity == Severity::warning ||
                        row_of(finding.kind).counts_for_strict != finding.ends_the_run,
                    "an error's kind counts for --strict unless the error ends the run");
    ++(finding.severity == Severity::error ? errors_ : warnings_);
    if (form_ == Form::gnu) {
        write_gnu(finding);
        return;
    }
    if (!finding.console_line.empty()) console_.problem("%s", finding.console_line.c_str());
    if (form_ == Form::console_and_errors && finding.severity == Severity::error &&
        !finding.ends_the_run) {
        write_gnu(finding);
    }
}

void Diagnostics::write_gnu(const Finding& finding) const {
    std::string place = finding.file;
    // Appended piece by piece: g++ 12 at -O3 takes ":" + to_string() for an
    // overlapping copy and warns (-Wrestrict) where there is none.
    if (finding.line != 0) {
        place += ':';
        place += std::to_string(finding.line);
    }
    const std::string line = place + ": " + severity_name(finding.severity) + ": " +
                             finding.message + " [" + std::string(row_of(finding.kind).name) + "]";
    console_.own_line(without_control_characters(line));
}

void Diagnostics::write_summary(std::string_view subject) const {
    std::string summary(subject);
    if (!any()) {
        summary += ": no problems found";
    } else {
        summary += ": " + counted(errors_, "error") + ", " + counted(warnings_, "warning");
    }
    console_.own_line(without_control_characters(summary));
}

std::string without_control_characters(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (const std::size_t length = printable_utf8_length(text.substr(at)); length != 0) {
            shown += text.substr(at, length);
            at += length;
            continue;
        }
        if (byte < 0x20 || (byte >= 0x7F && byte <= 0x9F)) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", unsigned{byte});
            shown += escape;
        } else {
            shown += text[at];
        }
        ++at;
    }
    return shown;
}

std::string formatted(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = vformatted(format, args);
    va_end(args);
    return text;
}

}  // namespace tarnwick
