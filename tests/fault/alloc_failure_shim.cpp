// An LD_PRELOAD library for fault tests: it fails one chosen heap allocation
// of the program it is loaded into, so that a test can check what the
// program does when memory runs out at exactly that point.
//
//   TARNWICK_FAIL_ALLOCATION=N   the N-th allocation (counted from 1) returns
//                                null with errno ENOMEM; every other succeeds
//   TARNWICK_COUNT_ALLOCATIONS=FILE   at exit, the number of allocations made
//                                is written to FILE, so a test knows how many
//                                there are to walk
//
// Only for glibc: it forwards to glibc's own entry points rather than looking
// up the next definition, since dlsym itself allocates.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

// Process-wide by nature: the shim sees the whole process, not one run object.
unsigned long allocations = 0;
unsigned long failing_allocation = 0;
const char* count_file = nullptr;

bool should_fail() { return ++allocations == failing_allocation; }

void write_count() {
    if (count_file == nullptr) return;
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%lu\n", allocations);
    const int fd = open(count_file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (write(fd, text, static_cast<std::size_t>(length)) != length) {
        // Nothing more to do: the test will see a short count file.
    }
    close(fd);
}

// Reads the settings before main and counts from there; the report of the
// count runs as the process ends.
struct Settings {
    Settings() {
        if (const char* n = std::getenv("TARNWICK_FAIL_ALLOCATION")) {
            failing_allocation = std::strtoul(n, nullptr, 10);
        }
        count_file = std::getenv("TARNWICK_COUNT_ALLOCATIONS");
    }
    ~Settings() { write_count(); }
} settings;

void* failed() {
    errno = ENOMEM;
    return nullptr;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return should_fail() ? failed() : __libc_malloc(size); }

void* calloc(std::size_t count, std::size_t size) {
    return should_fail() ? failed() : __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
    return should_fail() ? failed() : __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return should_fail() ? failed() : __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    return should_fail() ? failed() : __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    if (should_fail()) return ENOMEM;
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *block = p;
    return 0;
}

}  // extern "C"
