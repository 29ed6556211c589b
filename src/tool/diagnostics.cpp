/*
 * Counts each reported problem and writes it to the console stream in the form chosen at
 * construction. A report first raises one of two counters, then goes out as its own console text,
 * as a GNU line or as both. The summary reads the same counters, so it belongs after the last
 * report.
 */
#include "tool/diagnostics.hpp"

#include <cstdarg>

namespace tarnwick {
namespace {

const char* severity_name(Severity severity) {
    return severity == Severity::error ? "error" : "warning";
}

std::string counted(std::size_t count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

void Diagnostics::report(const Finding& finding) {
    // Counted before the form is looked at, so a finding without a console line still shows in
    // errors() or warnings().
    ++(finding.severity == Severity::error ? errors_ : warnings_);
    if (form_ == Form::gnu) {
        write_gnu(finding);
        return;
    }
    // Printed through "%s" because the finished text may hold percent signs of its own.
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
                             finding.message + " [" + finding.kind + "]";
    // The line end is in the format, outside the escaped text, or it would come out as \x0A.
    std::fprintf(console_.stream(), "%s\n", without_control_characters(line).c_str());
}

void Diagnostics::write_summary(std::string_view subject) const {
    std::string summary(subject);
    if (!any()) {
        summary += ": no problems found";
    } else {
        summary += ": " + counted(errors_, "error") + ", " + counted(warnings_, "warning");
    }
    std::fprintf(console_.stream(), "%s\n", without_control_characters(summary).c_str());
}

std::string without_control_characters(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Backslash, x, two hex digits and the closing null: a tab becomes \x09.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", unsigned{byte});
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string formatted(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    // The measuring call uses up args, so the writing call needs its own copy.
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The extra byte is for the closing null, which lands on the string's own terminator.
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace tarnwick
