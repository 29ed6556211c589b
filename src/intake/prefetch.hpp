#pragma once

#include <cstddef>

namespace tarnwick {

/// Asks the processor to start loading the memory of [first, first + size)
/// into its caches without waiting for it. Only a hint: without the GNU
/// builtin it does nothing, and the program's results never depend on it.
inline void prefetch(const void* first, std::size_t size) {
#if defined(__GNUC__)
    constexpr std::size_t cache_line = 64;
    const char* bytes = static_cast<const char*>(first);
    for (std::size_t offset = 0; offset < size; offset += cache_line) {
        __builtin_prefetch(bytes + offset);
    }
#else
    (void)first;
    (void)size;
#endif
}

}  // namespace tarnwick
