#pragma once
// An SQLite VFS over the system's own that fails as a disk does: files
// that open read-only whatever the caller asked for, as for a file whose
// permissions forbid writing, or writes that fail as on a full disk once
// a number of bytes has been written. Registered under its name while it
// lives.

#include <cstdint>
#include <memory>

namespace tarnwick::testing {

class FaultVfs {
  public:
    struct Faults {
        bool read_only = false;
        /// Bytes written before every further write fails with SQLITE_FULL.
        std::int64_t write_budget = INT64_MAX;
    };

    FaultVfs(const char* name, Faults faults);
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    const char* name() const;

    struct State;

  private:
    std::unique_ptr<State> state_;
};

}  // namespace tarnwick::testing
