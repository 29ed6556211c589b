#include "intake/name_store.hpp"

#include <algorithm>

namespace tarnwick {

std::string_view NameStore::add(std::string_view name) {
    if (name.empty()) return {};
    // A name longer than a block, which area names never are, gets one of its own.
    if (name.size() > room_) {
        room_ = std::max(block_size, name.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(room_));
        next_ = blocks_.back().get();
    }
    char* const copy = next_;
    std::ranges::copy(name, copy);
    next_ += name.size();
    room_ -= name.size();
    return {copy, name.size()};
}

}  // namespace tarnwick
