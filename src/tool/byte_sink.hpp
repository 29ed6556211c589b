#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tarnwick {

/// Where a writer's bytes go: a stream, or memory (a report on its way into
/// a packet, a payer's bill, what a test or a fuzz target looks at). A
/// failed write to a stream leaves the stream's error indicator set, for the
/// run to check once at its end.
class ByteSink {
  public:
    using Consumer = std::function<void(std::string_view)>;

    // Implicit, so that a writer handed a stream or a string takes it as it is.
    ByteSink(std::FILE* stream) : stream_(stream) {}
    ByteSink(std::string& memory)
        : consumer_([&memory](std::string_view bytes) { memory.append(bytes); }) {}
    /// Bytes handed to `consumer` as they come, a buffer's worth at a time.
    explicit ByteSink(Consumer consumer) : consumer_(std::move(consumer)) {}

    void write(const char* bytes, std::size_t size) const {
        if (stream_ != nullptr) {
            std::fwrite(bytes, 1, size, stream_);
        } else {
            consumer_(std::string_view(bytes, size));
        }
    }

    /// Hands a stream's buffered bytes to the system now.
    void flush() const {
        if (stream_ != nullptr) std::fflush(stream_);
    }

  private:
    std::FILE* stream_ = nullptr;
    Consumer consumer_;
};

}  // namespace tarnwick
