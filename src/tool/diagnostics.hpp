#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "tool/console.hpp"
#include "tool/finding_kinds.hpp"

namespace tarnwick {

/// A warning needs attention; an error means the report cannot be trusted.
enum class Severity { warning, error };

/// One problem, reported once by the code that met it.
struct Finding {
    std::string file;        ///< the file it lies in
    std::uint64_t line = 0;  ///< its line, from 1; 0 for the file as a whole
    Severity severity = Severity::error;
    FindingKind kind = FindingKind::unknown_keyword;  ///< its row in the table of kinds
    std::string message;                              ///< what is wrong and what became of it
    std::string console_line;   ///< the default console's own text for it; empty: none
    bool ends_the_run = false;  ///< the run stops with status 1: no report to doubt

    /// The report cannot be trusted.
    static Finding error(std::string file, std::uint64_t line, FindingKind kind,
                         std::string message) {
        return {std::move(file), line, Severity::error, kind, std::move(message), {}, false};
    }
    /// Needs attention, but the report stands.
    static Finding warning(std::string file, std::uint64_t line, FindingKind kind,
                           std::string message) {
        return {std::move(file), line, Severity::warning, kind, std::move(message), {}, false};
    }
    /// With the line the default console has always printed for it.
    Finding with_console_line(std::string text) && {
        console_line = std::move(text);
        return std::move(*this);
    }
    /// One after which the run stops with status 1.
    Finding ending_the_run() && {
        ends_the_run = true;
        return std::move(*this);
    }
};

/// The run's one channel for problems, written to one console stream in
/// one form. Either way the findings are counted, for the exit status.
class Diagnostics {
  public:
    enum class Form {
        /// Each finding's own console line, exactly as it always has been.
        console,
        /// The console lines, and each error in the GNU form too, but for
        /// one that ends the run (--strict: an error is what makes its
        /// status 2, and cron mails what is written, not the status).
        console_and_errors,
        /// Every finding in the GNU form "FILE:LINE: error: ...", for a
        /// check, which ends with a summary.
        gnu,
    };

    explicit Diagnostics(Console console, Form form = Form::console)
        : console_(console), form_(form) {}

    void report(const Finding& finding);

    std::size_t errors() const { return errors_; }
    std::size_t warnings() const { return warnings_; }
    bool any() const { return errors_ + warnings_ != 0; }

    /// The last line of a check: "SUBJECT: 2 errors, 1 warning", or
    /// "SUBJECT: no problems found".
    void write_summary(std::string_view subject) const;

  private:
    void write_gnu(const Finding& finding) const;

    Console console_;
    Form form_;
    std::size_t errors_ = 0;
    std::size_t warnings_ = 0;
};

/// `text` with every control character written as \xHH, so that bytes from
/// a file cannot steer the terminal a finding goes to: 0x00-0x1F, 0x7F, the
/// C1 controls U+0080-U+009F in UTF-8, and any byte 0x80-0x9F that is not
/// part of a UTF-8 letter (a terminal in an 8-bit mode takes 0x9B for CSI).
/// A letter of an 8-bit charset in that range (cp866's А-Я) is escaped too.
std::string without_control_characters(std::string_view text);

/// printf into a string: the console's lines are formed once, for the
/// channel to print or not.
std::string formatted(const char* format, ...) TARNWICK_PRINTF_LIKE(1);

}  // namespace tarnwick
