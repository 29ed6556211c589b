// Where no huge pages are asked for, every block comes from the default
// resource. The build takes large_blocks_linux.cpp on Linux.
#include "tool/large_blocks.hpp"

namespace tarnwick {

void* LargeBlockResource::do_allocate(std::size_t bytes, std::size_t alignment) {
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
}

void LargeBlockResource::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
}

}  // namespace tarnwick
