#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick {

/// Positions of records in a container of their own, found by a 64-bit hash
/// of their key: open addressing with linear probing. A slot holds a
/// position and a tag of its hash, so a probe touches a record only when the
/// tags agree, and no record costs an allocation of its own.
class PositionIndex {
  public:
    static constexpr std::uint32_t none = UINT32_MAX;

    /// The position whose record `matches`, among those added with `hash`; or `none`.
    template <typename Matches>
    std::uint32_t find(std::uint64_t hash, Matches matches) const {
        if (slots_.empty()) return none;
        const std::uint32_t tag = tag_of(hash);
        for (std::size_t slot = first_slot(tag);; slot = (slot + 1) & mask()) {
            const Slot& probe = slots_[slot];
            if (probe.position == none) return none;
            if (probe.tag == tag && matches(probe.position)) return probe.position;
        }
    }

    /// Adds a position that find() did not find. Throws only where
    /// make_room() would, and then leaves the index as it was.
    void add(std::uint64_t hash, std::uint32_t position);
    /// Grows now, as add() would, so that adding up to `count` positions in
    /// all cannot throw: a caller can make room before it changes anything else.
    void make_room(std::size_t count);

    /// Makes room for `count` positions in all, so the table is allocated once.
    void reserve(std::size_t count);

    std::size_t size() const { return count_; }

    /// Starts loading the whole table into the caches (see prefetch()).
    void prefetch_slots() const;

  private:
    struct Slot {
        std::uint32_t position = none;
        std::uint32_t tag = 0;  ///< the top half of the mixed hash; its top bits pick the slot

        friend bool operator==(const Slot&, const Slot&) = default;
    };

    static std::uint32_t tag_of(std::uint64_t hash);
    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t first_slot(std::uint32_t tag) const { return tag >> tag_shift_; }
    void place(Slot slot);
    void resize(std::size_t slot_count);

    std::vector<Slot> slots_;  ///< a power of two in size, at most three quarters full
    std::size_t count_ = 0;
    unsigned tag_shift_ = 32;
};

}  // namespace tarnwick
