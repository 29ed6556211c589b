/*
 * Maps parts of a file into memory for reading, with one implementation for Windows and one for
 * POSIX systems. A caller asks mappable_size() whether mapping applies, then takes views at
 * multiples of map_granularity(). Mapping does not move the stream's position; seek_to() does.
 * Each view owns its address range, hands it over when moved from and unmaps it when destroyed.
 */
#include "tool/mapped_file.hpp"

#include <utility>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnwick {

// The source is left null and empty, so its destructor unmaps nothing and the range is released
// once.
MappedView::MappedView(MappedView&& other) noexcept
    : first_(std::exchange(other.first_, nullptr)), length_(std::exchange(other.length_, 0)) {}

MappedView& MappedView::operator=(MappedView&& other) noexcept {
    // Takes over the old range, which is unmapped when this local goes at the return.
    MappedView gone(std::move(*this));
    first_ = std::exchange(other.first_, nullptr);
    length_ = std::exchange(other.length_, 0);
    return *this;
}

#ifdef _WIN32

namespace {

HANDLE handle_of(std::FILE* file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

}  // namespace

MappedView::~MappedView() {
    if (first_ != nullptr) UnmapViewOfFile(first_);
}

std::uint64_t mappable_size(std::FILE* file) {
    const HANDLE handle = handle_of(file);
    LARGE_INTEGER size;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size)) return 0;
    // A position other than 0 means the stream has been read or moved, so it is not offered for
    // mapping.
    if (size.QuadPart <= 0 || _ftelli64(file) != 0) return 0;
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t map_granularity() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwAllocationGranularity;
}

// The mapping object may be closed at once: the view keeps it alive.
MappedView map_file_part(std::FILE* file, std::uint64_t offset, std::size_t length) {
    // Maximum size 0, 0 makes the mapping object as large as the file; offset and length apply
    // only to the view.
    const HANDLE mapping =
        CreateFileMappingW(handle_of(file), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping == nullptr) return {};
    // The offset is passed in two halves: 0x180000000 goes in as 1 and 0x80000000.
    const void* first = MapViewOfFile(mapping, FILE_MAP_READ, static_cast<DWORD>(offset >> 32),
                                      static_cast<DWORD>(offset & 0xFFFFFFFF), length);
    CloseHandle(mapping);
    if (first == nullptr) return {};
    return {static_cast<const std::uint8_t*>(first), length};
}

bool seek_to(std::FILE* file, std::uint64_t offset) {
    return _fseeki64(file, static_cast<__int64>(offset), SEEK_SET) == 0;
}

#else

MappedView::~MappedView() {
    // munmap() needs the length as well as the address, so length_ must stay the one that was
    // mapped.
    if (first_ != nullptr) munmap(const_cast<std::uint8_t*>(first_), length_);
}

std::uint64_t mappable_size(std::FILE* file) {
    const int descriptor = fileno(file);
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    // This asks the descriptor, not the stream, so bytes the stream has already buffered count as
    // read.
    if (status.st_size <= 0 || lseek(descriptor, 0, SEEK_CUR) != 0) return 0;
    return static_cast<std::uint64_t>(status.st_size);
}

std::size_t map_granularity() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

// The pages are left to fault in as they are read, a run of them at a time
// (MAP_POPULATE, mapping all of them in the call, cost more system time).
MappedView map_file_part(std::FILE* file, std::uint64_t offset, std::size_t length) {
    void* first =
        mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fileno(file), static_cast<off_t>(offset));
    // MAP_FAILED is not null: kept as it is, it would make the view test true.
    if (first == MAP_FAILED) return {};
    // Only advice, so its result is not looked at: the view can be read either way.
    madvise(first, length, MADV_SEQUENTIAL);
    return {static_cast<const std::uint8_t*>(first), length};
}

bool seek_to(std::FILE* file, std::uint64_t offset) {
    // fseeko() takes an off_t, where fseek() takes a long, which is 32 bits on some systems.
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

#endif

}  // namespace tarnwick
