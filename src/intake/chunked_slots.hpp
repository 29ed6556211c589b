#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <vector>

namespace tarnwick {

/// A sequence whose elements never move: chunks of 2^chunk_bits elements
/// taken from an arena, an element found by a shift and a mask (where a
/// deque of 96-byte elements divides by five). Elements are never destroyed
/// one by one, so they must need no destructor; the arena frees the chunks.
template <typename T, unsigned chunk_bits>
class ChunkedSlots {
    static_assert(std::is_trivially_destructible_v<T>, "elements are dropped with their chunks");

  public:
    explicit ChunkedSlots(std::pmr::memory_resource* arena) : arena_(arena) {}
    ChunkedSlots(const ChunkedSlots&) = delete;
    ChunkedSlots& operator=(const ChunkedSlots&) = delete;

    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return chunks_[i >> chunk_bits][i & mask]; }
    const T& operator[](std::size_t i) const { return chunks_[i >> chunk_bits][i & mask]; }

    /// A new last element, value-initialized. After a throw nothing changed.
    T& emplace_back() {
        if ((size_ >> chunk_bits) == chunks_.size()) add_chunk();
        T* const slot = &chunks_[size_ >> chunk_bits][size_ & mask];
        ::new (static_cast<void*>(slot)) T();
        ++size_;
        return *slot;
    }

    /// Drops the last element; its chunk stays for the next.
    void pop_back() { --size_; }

    /// Walks from the last element to the first (see NewestFirstOf).
    template <typename Slots, typename Element>
    class BackwardIterator {
      public:
        BackwardIterator() = default;
        BackwardIterator(Slots* slots, std::size_t after) : slots_(slots), after_(after) {}
        Element& operator*() const { return (*slots_)[after_ - 1]; }
        BackwardIterator& operator++() {
            --after_;
            return *this;
        }
        friend bool operator==(const BackwardIterator&, const BackwardIterator&) = default;

      private:
        Slots* slots_ = nullptr;
        std::size_t after_ = 0;  ///< the element given is the one before this
    };

    auto rbegin() { return BackwardIterator<ChunkedSlots, T>(this, size_); }
    auto rend() { return BackwardIterator<ChunkedSlots, T>(this, 0); }
    auto rbegin() const { return BackwardIterator<const ChunkedSlots, const T>(this, size_); }
    auto rend() const { return BackwardIterator<const ChunkedSlots, const T>(this, 0); }

  private:
    static constexpr std::size_t chunk_size = std::size_t{1} << chunk_bits;
    static constexpr std::size_t mask = chunk_size - 1;

    // The chunk is taken before the list of chunks grows: if that growth
    // throws, the arena merely keeps the chunk.
    void add_chunk() {
        void* const chunk = arena_->allocate(chunk_size * sizeof(T), alignof(T));
        chunks_.push_back(static_cast<T*>(chunk));
    }

    std::pmr::memory_resource* arena_;
    std::vector<T*> chunks_;
    std::size_t size_ = 0;
};

}  // namespace tarnwick
