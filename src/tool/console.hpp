#pragma once

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "tool/byte_sink.hpp"

#if defined(__GNUC__)
#define TARNWICK_PRINTF_LIKE(format_index) \
    __attribute__((format(printf, format_index, format_index + 1)))
#else
#define TARNWICK_PRINTF_LIKE(format_index)
#endif

namespace tarnwick {

/// The console channel: standard error, or memory for a test. Notes (the
/// banner, the settings echo, progress and the closing line) can be silenced
/// for runs from cron; problems (what needs attention) are always written.
/// Every text is written as it is, with its own line ends.
class Console {
  public:
    /// A quiet console writes only the problems.
    explicit Console(ByteSink out, bool quiet = false)
        : out_(std::move(out)),
          quiet_(quiet),
          after_carriage_return_(std::make_shared<bool>(false)) {}

    void note(const char* format, ...) const TARNWICK_PRINTF_LIKE(2);
    void problem(const char* format, ...) const TARNWICK_PRINTF_LIKE(2);

    /// Writes `line` and a line feed as a line of its own, for lines in
    /// another form than the console's (such as "FILE:LINE: error: ...").
    /// The console ends many texts LF CR; after one of those a line feed
    /// comes first, so that the CR ends an empty line instead of opening
    /// this one, and a script reading the stream finds the line at its start.
    void own_line(std::string_view line) const;

  private:
    void write(const char* format, std::va_list args) const;

    ByteSink out_;
    bool quiet_;
    /// Shared by the copies: the last text written ended with a CR.
    std::shared_ptr<bool> after_carriage_return_;
};

/// vprintf into a string.
std::string vformatted(const char* format, std::va_list args);

}  // namespace tarnwick
