#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace tarnwick {

/// Positions of records in a container of their own, found by a 64-bit hash
/// of their key: open addressing with linear probing. A slot holds a
/// position and a tag of its hash, so a probe touches a record only when the
/// tags agree, and no record costs an allocation of its own.
///
/// A 32-bit tag keeps a slot at 8 bytes. A 64-bit tag is the whole hash,
/// mixed one to one: where the hash is itself one to one in the key, a tag
/// that agrees is a hit, and find_by_hash() never touches a record.
template <std::unsigned_integral Tag>
class BasicPositionIndex {
  public:
    static constexpr std::uint32_t none = UINT32_MAX;

    /// The position whose record `matches`, among those added with `hash`; or `none`.
    template <typename Matches>
    std::uint32_t find(std::uint64_t hash, Matches matches) const {
        if (slots_.empty()) return none;
        const Tag tag = tag_of(hash);
        for (std::size_t slot = first_slot(tag);; slot = (slot + 1) & mask()) {
            const Slot& probe = slots_[slot];
            if (probe.position == none) return none;
            if (probe.tag == tag && matches(probe.position)) return probe.position;
        }
    }

    /// The position added with `hash`, or `none`: for hashes that are one to
    /// one in their keys.
    std::uint32_t find_by_hash(std::uint64_t hash) const
        requires(std::numeric_limits<Tag>::digits == 64) {
        return find(hash, [](std::uint32_t) { return true; });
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
    static constexpr unsigned tag_bits = std::numeric_limits<Tag>::digits;

    struct Slot {
        std::uint32_t position = none;
        Tag tag = 0;  ///< the top bits of the mixed hash; its own top bits pick the slot

        friend bool operator==(const Slot&, const Slot&) = default;
    };

    static Tag tag_of(std::uint64_t hash);
    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t first_slot(Tag tag) const { return static_cast<std::size_t>(tag >> tag_shift_); }
    void place(Slot slot);
    void resize(std::size_t slot_count);

    std::vector<Slot> slots_;  ///< a power of two in size, at most three quarters full
    std::size_t count_ = 0;
    unsigned tag_shift_ = tag_bits;
};

extern template class BasicPositionIndex<std::uint32_t>;
extern template class BasicPositionIndex<std::uint64_t>;

/// The index of most tables: 8 bytes a slot.
using PositionIndex = BasicPositionIndex<std::uint32_t>;
/// An index that confirms a hit in its own slot, at 16 bytes a slot.
using HashPositionIndex = BasicPositionIndex<std::uint64_t>;

}  // namespace tarnwick
