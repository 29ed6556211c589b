#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tarnwick::fuzzing {

/// A stream that collects everything written to it; text() after close().
class OutputStream {
  public:
    OutputStream() : file_(open_memstream(&buffer_, &size_)) {
        if (file_ == nullptr) std::abort();
    }
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    ~OutputStream() {
        if (file_ != nullptr) std::fclose(file_);
        std::free(buffer_);
    }

    std::FILE* file() const { return file_; }

    std::string text() {
        std::fclose(file_);
        file_ = nullptr;
        return std::string(buffer_, size_);
    }

  private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_ = nullptr;
};

/// A stream that reads `bytes`, NUL bytes included.
class InputStream {
  public:
    explicit InputStream(std::string_view bytes)
        : copy_(bytes), file_(fmemopen(copy_.data(), copy_.size(), "r")) {
        if (file_ == nullptr) std::abort();
    }
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    ~InputStream() { std::fclose(file_); }

    std::FILE* file() const { return file_; }

  private:
    std::string copy_;  // fmemopen wants a writable buffer, even to read
    std::FILE* file_;
};

/// Ends the run as a crash, so libFuzzer keeps the input that broke a property.
[[noreturn]] inline void property_failed(const char* what) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds) property_failed(what);
}

}  // namespace tarnwick::fuzzing
