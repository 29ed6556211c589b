#include "intake/name_store.hpp"

#include <algorithm>

namespace tarnwick {

std::string_view NameStore::add(std::string_view name) {
    if (name.empty()) return {};
    // A name longer than a block, which area names never are, gets one of its own.
    if (name.size() > block_size - used_) {
        blocks_.push_back(
            std::make_unique_for_overwrite<char[]>(std::max(block_size, name.size())));
        used_ = 0;
    }
    char* const copy = blocks_.back().get() + used_;
    std::ranges::copy(name, copy);
    used_ += name.size();
    return {copy, name.size()};
}

}  // namespace tarnwick
