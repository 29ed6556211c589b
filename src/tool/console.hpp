#pragma once

#include <cstdio>

#if defined(__GNUC__)
#define TARNWICK_PRINTF_LIKE(format_index) \
    __attribute__((format(printf, format_index, format_index + 1)))
#else
#define TARNWICK_PRINTF_LIKE(format_index)
#endif

namespace tarnwick {

/// The console channel. Notes (the banner, the settings echo, progress and
/// the closing line) can be silenced for runs from cron; problems (what
/// needs attention) are always written. Every text is written as it is,
/// with its own line ends.
class Console {
  public:
    /// A quiet console writes only the problems.
    explicit Console(std::FILE* stream, bool quiet = false) : stream_(stream), quiet_(quiet) {}

    void note(const char* format, ...) const TARNWICK_PRINTF_LIKE(2);
    void problem(const char* format, ...) const TARNWICK_PRINTF_LIKE(2);

    /// The stream itself, for lines in another form than the console's.
    std::FILE* stream() const { return stream_; }

  private:
    std::FILE* stream_;
    bool quiet_;
};

}  // namespace tarnwick
