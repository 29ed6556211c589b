// The Linux resource: large blocks mapped on their own, in huge pages where
// the system gives them. The build takes large_blocks_portable.cpp elsewhere.
#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "tool/large_blocks.hpp"

namespace tarnwick {

namespace {

bool is_mapped(std::size_t bytes, std::size_t alignment) {
    return bytes >= LargeBlockResource::huge_page && alignment <= LargeBlockResource::huge_page;
}

std::size_t whole_pages(std::size_t bytes) {
    return (bytes + LargeBlockResource::huge_page - 1) & ~(LargeBlockResource::huge_page - 1);
}

// A huge page is used only where a whole aligned 2 MiB lies in the mapping:
// one page more than asked for is mapped, and what lies outside the aligned
// block is given back at once.
void* map_aligned(std::size_t bytes) {
    const std::size_t page = LargeBlockResource::huge_page;
    const std::size_t length = whole_pages(bytes);
    void* const mapped =
        mmap(nullptr, length + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + page - 1) & ~std::uintptr_t{page - 1};
    const std::size_t head = aligned - start;
    if (head != 0) munmap(mapped, head);
    munmap(reinterpret_cast<void*>(aligned + length), page - head);
    return reinterpret_cast<void*>(aligned);
}

// Only the whole pages of the block asked for are marked, and not its first:
// an arena's last block is mostly left unused, and a huge page where its use
// stops would hold up to 2 MiB that is never written. Only advice: without
// it the block is as usable, in small pages.
void mark_for_huge_pages(void* block, std::size_t bytes) {
    const std::size_t page = LargeBlockResource::huge_page;
    const std::size_t whole = bytes & ~(page - 1);
    if (whole > page) madvise(static_cast<char*>(block) + page, whole - page, MADV_HUGEPAGE);
}

}  // namespace

void* LargeBlockResource::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (is_mapped(bytes, alignment)) {
        void* const block = map_aligned(bytes);
        mark_for_huge_pages(block, bytes);
        return block;
    }
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
}

void LargeBlockResource::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    if (is_mapped(bytes, alignment)) {
        munmap(block, whole_pages(bytes));
        return;
    }
    std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
}

}  // namespace tarnwick
