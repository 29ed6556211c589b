#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "tool/console.hpp"

namespace tarnwick {

/// A warning needs attention; an error means the report cannot be trusted.
enum class Severity { warning, error };

/// One problem, reported once by the code that met it.
struct Finding {
    std::string file;        ///< the file it lies in
    std::uint64_t line = 0;  ///< its line, from 1; 0 for the file as a whole
    Severity severity = Severity::error;
    std::string kind;           ///< short and machine-stable, such as "unknown-keyword"
    std::string message;        ///< what is wrong and what became of it
    std::string console_line;   ///< the default console's own text for it; empty: none
    bool ends_the_run = false;  ///< the run stops with status 1: no report to doubt
};

/// The run's one channel for problems. On the default console each finding
/// prints the console's own line for it, exactly as it always has; a check
/// prints every finding in the GNU form "FILE:LINE: error: ..." and a
/// summary. Either way the findings are counted, for the exit status.
class Diagnostics {
  public:
    enum class Form { console, gnu };

    explicit Diagnostics(const Console& console) : console_(&console), form_(Form::console) {}
    /// The default console that also writes each error in the GNU form on
    /// `errors_too`, but for one that ends the run (--strict: an error is what
    /// makes its status 2, and cron mails what is written, not the status).
    /// Null: the console alone.
    Diagnostics(const Console& console, std::FILE* errors_too)
        : console_(&console), stream_(errors_too), form_(Form::console) {}
    explicit Diagnostics(std::FILE* stream) : stream_(stream), form_(Form::gnu) {}

    void report(const Finding& finding);

    std::size_t errors() const { return errors_; }
    std::size_t warnings() const { return warnings_; }
    bool any() const { return errors_ + warnings_ != 0; }

    /// The last line of a check: "SUBJECT: 2 errors, 1 warning", or
    /// "SUBJECT: no problems found".
    void write_summary(std::string_view subject) const;

  private:
    void write_gnu(const Finding& finding) const;

    const Console* console_ = nullptr;
    std::FILE* stream_ = nullptr;
    Form form_;
    std::size_t errors_ = 0;
    std::size_t warnings_ = 0;
};

/// `text` with every control character (0x00-0x1F, 0x7F) written as \xHH,
/// so that bytes from a file cannot steer the terminal a finding goes to.
std::string without_control_characters(std::string_view text);

/// printf into a string: the console's lines are formed once, for the
/// channel to print or not.
std::string formatted(const char* format, ...) TARNWICK_PRINTF_LIKE(1);

}  // namespace tarnwick
