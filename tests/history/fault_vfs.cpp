/*
 * Puts a thin layer between SQLite and its default VFS: two calls can inject a fault, and the rest
 * are passed on with the real VFS's own object in place of ours. Constructing a FaultVfs fills in
 * and registers the VFS; SQLite then opens files through fault_open, which installs the method
 * table that routes later calls on that file. One State, reached from the VFS and from each of its
 * files, carries the fault settings and the remaining write budget. Connections using the VFS must
 * be closed before the FaultVfs is destroyed, since both they and their files point into that
 * State.
 */
#include "fault_vfs.hpp"

#include <sqlite3.h>

#include <cstring>
#include <new>
#include <string>

namespace tarnwick::testing {

// Lives on the heap at a fixed address, because SQLite keeps the pointer to vfs after
// registration, and vfs in turn points to name's characters and back to this State.
struct FaultVfs::State {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    std::string name;
    Faults faults;
};

namespace {

// Each file of the VFS: ours, with the real VFS's file right after it.
struct FaultFile {
    // Must stay the first member: SQLite only knows a sqlite3_file pointer, and the casts back to
    // FaultFile rely on both having the same address.
    sqlite3_file base;
    // Points into the same allocation as this struct, so it is never freed on its own.
    sqlite3_file* real;
    FaultVfs::State* state;
};

sqlite3_file* real_of(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

// A real file without methods was never opened, so there is nothing to close.
int fault_close(sqlite3_file* file) {
    sqlite3_file* real = real_of(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int fault_read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return real_of(file)->pMethods->xRead(real_of(file), buffer, amount, offset);
}
// Refuses a write whole when it exceeds what is left, and leaves the budget as it was. With a
// budget of 4096, a 4096-byte write passes and leaves 0, and a following 24-byte write gets
// SQLITE_FULL. The budget is shared by all files opened through this VFS, so journal writes use it
// up as well as database writes.
int fault_write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    FaultVfs::State& state = *reinterpret_cast<FaultFile*>(file)->state;
    if (state.faults.write_budget < amount) return SQLITE_FULL;
    state.faults.write_budget -= amount;
    return real_of(file)->pMethods->xWrite(real_of(file), buffer, amount, offset);
}
// Neither truncating nor syncing draws on the write budget.
int fault_truncate(sqlite3_file* file, sqlite3_int64 size) {
    return real_of(file)->pMethods->xTruncate(real_of(file), size);
}
int fault_sync(sqlite3_file* file, int flags) {
    return real_of(file)->pMethods->xSync(real_of(file), flags);
}
int fault_size(sqlite3_file* file, sqlite3_int64* size) {
    return real_of(file)->pMethods->xFileSize(real_of(file), size);
}
int fault_lock(sqlite3_file* file, int level) {
    return real_of(file)->pMethods->xLock(real_of(file), level);
}
int fault_unlock(sqlite3_file* file, int level) {
    return real_of(file)->pMethods->xUnlock(real_of(file), level);
}
int fault_check_lock(sqlite3_file* file, int* held) {
    return real_of(file)->pMethods->xCheckReservedLock(real_of(file), held);
}
int fault_control(sqlite3_file* file, int op, void* argument) {
    return real_of(file)->pMethods->xFileControl(real_of(file), op, argument);
}
int fault_sector(sqlite3_file* file) { return real_of(file)->pMethods->xSectorSize(real_of(file)); }
int fault_device(sqlite3_file* file) {
    return real_of(file)->pMethods->xDeviceCharacteristics(real_of(file));
}
int fault_shm_map(sqlite3_file* file, int page, int size, int extend, void volatile** map) {
    return real_of(file)->pMethods->xShmMap(real_of(file), page, size, extend, map);
}
int fault_shm_lock(sqlite3_file* file, int offset, int n, int flags) {
    return real_of(file)->pMethods->xShmLock(real_of(file), offset, n, flags);
}
void fault_shm_barrier(sqlite3_file* file) { real_of(file)->pMethods->xShmBarrier(real_of(file)); }
int fault_shm_unmap(sqlite3_file* file, int remove) {
    return real_of(file)->pMethods->xShmUnmap(real_of(file), remove);
}

// Version 2: shared memory for WAL, no memory-mapped reads.
const sqlite3_io_methods fault_methods = {2,
                                          fault_close,
                                          fault_read,
                                          fault_write,
                                          fault_truncate,
                                          fault_sync,
                                          fault_size,
                                          fault_lock,
                                          fault_unlock,
                                          fault_check_lock,
                                          fault_control,
                                          fault_sector,
                                          fault_device,
                                          fault_shm_map,
                                          fault_shm_lock,
                                          fault_shm_barrier,
                                          fault_shm_unmap,
                                          nullptr,
                                          nullptr};

int fault_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    auto& state = *static_cast<FaultVfs::State*>(vfs->pAppData);
    auto* ours = reinterpret_cast<FaultFile*>(file);
    // SQLite calls xClose after an open, even a failed one, if the methods are set, so they stay
    // null until the real open has set its own.
    ours->base.pMethods = nullptr;
    // SQLite allocates szOsFile bytes for each file, which leaves room for the real VFS's file
    // directly behind ours.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    ours->state = &state;
    // Only the main database is downgraded; journals and the WAL keep the flags SQLite asked for.
    // Read-write and create are both cleared, as SQLite's open flags allow just one access mode
    // and create goes with read-write.
    if (state.faults.read_only && (flags & SQLITE_OPEN_MAIN_DB) != 0) {
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    // The real VFS reports the flags it used through out_flags, which is how SQLite learns that
    // the database is read-only.
    const int status = state.real->xOpen(state.real, name, ours->real, flags, out_flags);
    // Mirrors the real file's state rather than the status, so a failed open that still needs
    // closing reaches fault_close.
    if (ours->real->pMethods != nullptr) ours->base.pMethods = &fault_methods;
    return status;
}

// This and the following VFS calls pass state.real as the first argument, not vfs, because the
// real methods expect their own structure and its private data.
int fault_delete(sqlite3_vfs* vfs, const char* name, int sync) {
    auto& state = *static_cast<FaultVfs::State*>(vfs->pAppData);
    return state.real->xDelete(state.real, name, sync);
}
int fault_access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    auto& state = *static_cast<FaultVfs::State*>(vfs->pAppData);
    return state.real->xAccess(state.real, name, flags, result);
}
int fault_full_name(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    auto& state = *static_cast<FaultVfs::State*>(vfs->pAppData);
    return state.real->xFullPathname(state.real, name, size, out);
}
int fault_randomness(sqlite3_vfs* vfs, int size, char* out) {
    auto& state = *static_cast<FaultVfs::State*>(vfs->pAppData);
    return state.real->xRandomness(state.real, size, out);
}
int fault_sleep(sqlite3_vfs* vfs, int microseconds) {
    auto& state = *static_cast<FaultVfs::State*>(vfs->pAppData);
    return state.real->xSleep(state.real, microseconds);
}
int fault_time(sqlite3_vfs* vfs, double* now) {
    auto& state = *static_cast<FaultVfs::State*>(vfs->pAppData);
    return state.real->xCurrentTime(state.real, now);
}
int fault_last_error(sqlite3_vfs* vfs, int size, char* out) {
    auto& state = *static_cast<FaultVfs::State*>(vfs->pAppData);
    return state.real->xGetLastError(state.real, size, out);
}
int fault_time_64(sqlite3_vfs* vfs, sqlite3_int64* now) {
    auto& state = *static_cast<FaultVfs::State*>(vfs->pAppData);
    return state.real->xCurrentTimeInt64(state.real, now);
}

}  // namespace

FaultVfs::FaultVfs(const char* name, Faults faults) : state_(std::make_unique<State>()) {
    // A null name finds the current default VFS, which stays the default below, so a FaultVfs
    // wraps the system's VFS and not another FaultVfs.
    state_->real = sqlite3_vfs_find(nullptr);
    state_->name = name;
    state_->faults = faults;
    sqlite3_vfs& vfs = state_->vfs;
    // SQLite looks at xCurrentTimeInt64 only from version 2 on.
    vfs.iVersion = 2;
    // Both parts are counted: SQLite allocates this much per file, and a smaller size would let
    // the real VFS write past the end.
    vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + state_->real->szOsFile;
    vfs.mxPathname = state_->real->mxPathname;
    vfs.zName = state_->name.c_str();
    vfs.pAppData = state_.get();
    vfs.xOpen = fault_open;
    vfs.xDelete = fault_delete;
    vfs.xAccess = fault_access;
    vfs.xFullPathname = fault_full_name;
    vfs.xRandomness = fault_randomness;
    vfs.xSleep = fault_sleep;
    vfs.xCurrentTime = fault_time;
    vfs.xGetLastError = fault_last_error;
    vfs.xCurrentTimeInt64 = fault_time_64;
    // The 0 keeps this from becoming the default, so only connections that ask for it by name meet
    // the faults.
    sqlite3_vfs_register(&vfs, 0);
}

// Runs before state_ is freed, so SQLite's list of VFSes never holds a dangling entry.
FaultVfs::~FaultVfs() { sqlite3_vfs_unregister(&state_->vfs); }

const char* FaultVfs::name() const { return state_->name.c_str(); }

}  // namespace tarnwick::testing
