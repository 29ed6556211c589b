#include "intake/position_index.hpp"

#include <algorithm>
#include <bit>

#include "intake/prefetch.hpp"
#include "tool/assert.hpp"

namespace tarnwick {
namespace {

constexpr std::size_t least_slots = 16;

// Room for `count` positions at most half full, so probes stay short until
// three quarters full forces the next doubling.
std::size_t slots_for(std::size_t count) { return std::bit_ceil(std::max(least_slots, count * 2)); }

}  // namespace

// Fibonacci hashing spreads any key hash, even a packed address, over the
// top bits; an odd multiplier maps hashes one to one.
template <std::unsigned_integral Tag>
Tag BasicPositionIndex<Tag>::tag_of(std::uint64_t hash) {
    return static_cast<Tag>((hash * 0x9E3779B97F4A7C15ull) >> (64 - tag_bits));
}

template <std::unsigned_integral Tag>
void BasicPositionIndex<Tag>::place(Slot slot) {
    std::size_t at = first_slot(slot.tag);
    while (slots_[at].position != none) {
        TARNWICK_ASSERT(slots_[at] != slot, "a position added twice under one hash");
        at = (at + 1) & mask();
    }
    slots_[at] = slot;
}

// The new table is allocated before the old one changes.
template <std::unsigned_integral Tag>
void BasicPositionIndex<Tag>::resize(std::size_t slot_count) {
    TARNWICK_ASSERT(std::has_single_bit(slot_count), "the slot count is a power of two");
    std::vector<Slot> old(slot_count);
    old.swap(slots_);
    tag_shift_ = tag_bits - static_cast<unsigned>(std::countr_zero(slot_count));
    for (const Slot& slot : old) {
        if (slot.position != none) place(slot);
    }
}

template <std::unsigned_integral Tag>
void BasicPositionIndex<Tag>::add(std::uint64_t hash, std::uint32_t position) {
    TARNWICK_ASSERT(position != none, "the position that marks an empty slot");
    make_room(count_ + 1);
    place({position, tag_of(hash)});
    ++count_;
}

template <std::unsigned_integral Tag>
void BasicPositionIndex<Tag>::make_room(std::size_t count) {
    if (count * 4 > slots_.size() * 3) resize(slots_for(count));
}

template <std::unsigned_integral Tag>
void BasicPositionIndex<Tag>::reserve(std::size_t count) {
    if (slots_for(count) > slots_.size()) resize(slots_for(count));
}

template <std::unsigned_integral Tag>
void BasicPositionIndex<Tag>::prefetch_slots() const {
    prefetch(slots_.data(), slots_.size() * sizeof(Slot));
}

template class BasicPositionIndex<std::uint32_t>;
template class BasicPositionIndex<std::uint64_t>;

}  // namespace tarnwick
