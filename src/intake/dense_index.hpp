#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "intake/prefetch.hpp"
#include "tool/assert.hpp"

namespace tarnwick {

/// Where records stand in a container of their own, found by a 64-bit hash
/// of their key: open addressing with linear probing over records that are
/// never removed, so that the positions held are always 0 to size() - 1.
/// A slot holds the position alone (plus one: 0 marks an empty slot), and
/// the caller's record confirms each probe: where a lookup reads the record
/// anyway, a tag in the slot would only make the table larger. With 16-bit
/// slots the index of an area's 40 nodes is 256 bytes, four cache lines.
template <std::unsigned_integral Slot>
class DenseIndex {
  public:
    static constexpr std::uint32_t none = UINT32_MAX;
    /// The most positions the slots can number.
    static constexpr std::size_t most = std::numeric_limits<Slot>::max() - std::size_t{1};

    /// The position whose record `matches`, among those added with `hash`; or `none`.
    template <typename Matches>
    std::uint32_t find(std::uint64_t hash, Matches matches) const {
        if (count_ == 0) return none;
        for (std::size_t at = hash >> shift_;; at = (at + 1) & mask_) {
            const Slot slot = slots_[at];
            if (slot == 0) return none;
            const std::uint32_t position = static_cast<std::uint32_t>(slot - 1u);
            if (matches(position)) return position;
        }
    }

    /// Adds the next position, size(), with `hash`; make_room() has made room for it.
    void add(std::uint64_t hash) {
        TARNWICK_ASSERT((count_ + 1) * 4 <= slot_count() * 3, "room made for the position added");
        std::size_t at = hash >> shift_;
        while (slots_[at] != 0) at = (at + 1) & mask_;
        slots_[at] = static_cast<Slot>(count_ + 1);
        ++count_;
    }

    /// Grows now, if need be, so that `count` positions in all fit; the
    /// positions held are placed again by `hash_of(position)`. After a throw
    /// nothing changed. A caller makes room before it changes anything else.
    template <typename HashOf>
    void make_room(std::size_t count, HashOf hash_of) {
        TARNWICK_ASSERT(count <= most, "no more positions than the slots can number");
        if (count * 4 <= slot_count() * 3) return;
        // Half full at most when made, so probes stay short until three
        // quarters full calls for the next doubling.
        const std::size_t slots = std::bit_ceil(std::max(least_slots, count * 2));
        auto fresh = std::make_unique<Slot[]>(slots);  // zero: every slot empty
        slots_.swap(fresh);
        mask_ = slots - 1;
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(slots));
        const std::size_t held = count_;
        count_ = 0;
        for (std::size_t position = 0; position < held; ++position) {
            add(hash_of(static_cast<std::uint32_t>(position)));
        }
    }

    std::size_t size() const { return count_; }

    /// Starts loading the whole table into the caches (see prefetch()).
    void prefetch_slots() const {
        if (slots_ != nullptr) prefetch(slots_.get(), slot_count() * sizeof(Slot));
    }

  private:
    static constexpr std::size_t least_slots = 16;

    std::size_t slot_count() const { return slots_ == nullptr ? 0 : mask_ + 1; }

    std::unique_ptr<Slot[]> slots_;  ///< a power of two of them, at most three quarters full
    std::size_t mask_ = 0;
    unsigned shift_ = 64;  ///< the top bits of a hash pick its first slot
    std::size_t count_ = 0;
};

}  // namespace tarnwick
