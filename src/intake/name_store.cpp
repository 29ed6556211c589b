#include "intake/name_store.hpp"

#include <algorithm>

namespace tarnwick {

std::string_view NameStore::add(std::string_view name) {
    if (name.empty()) return {};
    // A name longer than a block, which area names never are, gets one of its own.
    if (name.size() > room_) {
        // Nothing changes before both allocations have succeeded.
        const std::size_t size = std::max(block_size, name.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        next_ = blocks_.back().get();
        room_ = size;
    }
    char* const copy = next_;
    std::ranges::copy(name, copy);
    next_ += name.size();
    room_ -= name.size();
    return {copy, name.size()};
}

}  // namespace tarnwick
