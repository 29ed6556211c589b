#pragma once
// Streams for the unit tests and the fuzz targets: what code writes to a
// FILE*, and a FILE* that reads given bytes. They are std::tmpfile streams,
// which work wherever the C library does. Built with
// TARNWICK_CAPTURE_IN_MEMORY (the fuzz targets), OutputCapture and
// InputStream keep their bytes in memory instead (POSIX open_memstream and
// fmemopen): a file per stream would cost the fuzz targets most of their speed.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace tarnwick::testing {

/// A temporary stream that keeps everything written to it.
class OutputCapture {
  public:
    OutputCapture();  // throws std::runtime_error when no temporary file can be made
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;
    ~OutputCapture();

    std::FILE* file() const { return file_; }

    /// Everything written so far, byte for byte; writing may go on after.
    std::string text();

  private:
    char* buffer_ = nullptr;  // the bytes, when kept in memory
    std::size_t size_ = 0;
    std::FILE* file_;
};

/// A temporary stream that reads `bytes`, NUL bytes included.
class InputStream {
  public:
    explicit InputStream(std::string_view bytes);  // throws like OutputCapture
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    ~InputStream();

    std::FILE* file() const { return file_; }

  private:
    std::string bytes_;  // what the stream reads, when kept in memory
    std::FILE* file_;
};

/// Everything `write` puts on the stream it is handed, byte for byte.
std::string capture(const std::function<void(std::FILE*)>& write);

/// A temporary stream holding `content`, positioned at its start; closed by the caller.
std::FILE* stream_with(const std::string& content);

}  // namespace tarnwick::testing
