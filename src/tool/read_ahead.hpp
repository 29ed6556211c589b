#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>

#include "tool/mapped_file.hpp"

namespace tarnwick {

/// A second thread that takes the kernel's share of reading mapped files off
/// the reader: it faults in the pages of the window the reader will read next
/// while the reader works on the current one, and unmaps the windows the
/// reader is done with. Both are only ever done ahead of or behind the
/// reader, so what is read, and in what order, does not change.
///
/// The thread starts with the first window handed to it: a run whose files
/// all fit one window never starts it.
class ReadAhead {
  public:
    ReadAhead() = default;
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    /// Unmaps what it was given, then ends the thread.
    ~ReadAhead();

    /// Faults in the pages of `bytes`, part of a view that is later handed to
    /// retire(), never dropped by the caller: the thread may still be reading
    /// it. Without a thread (it could not be started) does nothing.
    void warm(std::span<const std::uint8_t> bytes);

    /// Unmaps `view` once everything asked before it is done.
    void retire(MappedView view);

  private:
    struct Job {
        std::span<const std::uint8_t> warm;
        MappedView retire;
    };
    static constexpr std::size_t most_jobs = 8;

    bool start();
    void push(Job job);
    void serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    Job jobs_[most_jobs];  ///< a ring of `count_` jobs from `first_`
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    bool stopping_ = false;
    bool start_failed_ = false;
    std::thread thread_;  // last: it starts and stops with everything above in place
};

}  // namespace tarnwick
