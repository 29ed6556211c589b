#include "tool/read_ahead.hpp"

#include <system_error>
#include <utility>

namespace tarnwick {
namespace {

// A read of every page, through volatile so that it is not left out. 4 KiB is
// the smallest page of the systems Tarnwick runs on; larger pages are merely
// touched more than once.
void touch_pages(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t page = 4096;
    const volatile std::uint8_t* first = bytes.data();
    for (std::size_t at = 0; at < bytes.size(); at += page) static_cast<void>(first[at]);
}

}  // namespace

ReadAhead::~ReadAhead() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ReadAhead::warm(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || !start()) return;
    push({bytes, {}});
}

void ReadAhead::retire(MappedView view) {
    if (!view) return;
    // Without a thread nothing else reads it.
    if (!thread_.joinable()) return;
    push({{}, std::move(view)});
}

// False when no thread could be started: the reader then faults its pages
// in itself, as it would without this.
bool ReadAhead::start() {
    if (thread_.joinable()) return true;
    if (start_failed_) return false;
    try {
        thread_ = std::thread(&ReadAhead::serve, this);
    } catch (const std::system_error&) {
        start_failed_ = true;
    }
    return !start_failed_;
}

// Waits while the ring is full: a reader far ahead of the thread waits
// rather than keep more windows mapped.
void ReadAhead::push(Job job) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return count_ < most_jobs; });
    jobs_[(first_ + count_) % most_jobs] = std::move(job);
    ++count_;
    lock.unlock();
    changed_.notify_all();
}

// Does the jobs in the order they came; at the end, the ones still waiting.
void ReadAhead::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return count_ != 0 || stopping_; });
        if (count_ == 0) return;
        Job job = std::move(jobs_[first_]);
        first_ = (first_ + 1) % most_jobs;
        --count_;
        lock.unlock();
        changed_.notify_all();
        touch_pages(job.warm);
        job = Job{};  // unmaps a retired view
        lock.lock();
    }
}

}  // namespace tarnwick
