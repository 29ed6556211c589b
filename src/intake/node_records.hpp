#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <stdexcept>

#include "intake/area_node.hpp"

namespace tarnwick {

/// An area's node records, in an arena: the few vector operations the tables
/// need, in 16 bytes where std::pmr::vector takes 32 (it keeps its resource
/// and three pointers). A hub may carry 200,000 areas, and those 16 bytes
/// are 3 MB of them. The arena is the tables'; they pass it to every call
/// that allocates, and the records are never freed one by one.
class NodeRecords {
  public:
    NodeRecords() = default;
    NodeRecords(const NodeRecords&) = delete;
    NodeRecords& operator=(const NodeRecords&) = delete;

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }

    AreaNode* data() { return records_; }
    const AreaNode* data() const { return records_; }
    AreaNode& operator[](std::size_t i) { return records_[i]; }
    const AreaNode& operator[](std::size_t i) const { return records_[i]; }
    AreaNode& back() { return records_[size_ - 1]; }
    const AreaNode& back() const { return records_[size_ - 1]; }

    AreaNode* begin() { return records_; }
    AreaNode* end() { return records_ + size_; }
    const AreaNode* begin() const { return records_; }
    const AreaNode* end() const { return records_ + size_; }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }

    /// Room for `count` records in all. After a throw nothing changed.
    void reserve(std::size_t count, std::pmr::memory_resource& arena) {
        if (count > capacity_) move_to(count, arena);
    }

    /// After a throw nothing changed.
    void push_back(const AreaNode& node, std::pmr::memory_resource& arena) {
        if (size_ == capacity_)
            move_to(std::max<std::size_t>(1, std::size_t{capacity_} * 2), arena);
        std::construct_at(records_ + size_, node);
        ++size_;
    }

    void pop_back() { --size_; }

  private:
    // The outgrown block stays in the arena: areas rarely grow past what
    // their first block announced.
    void move_to(std::size_t count, std::pmr::memory_resource& arena) {
        if (count > UINT32_MAX) throw std::length_error("more node records than an area can hold");
        void* const block = arena.allocate(count * sizeof(AreaNode), alignof(AreaNode));
        AreaNode* const moved = static_cast<AreaNode*>(block);
        std::uninitialized_copy_n(records_, size_, moved);
        if (records_ != nullptr)
            arena.deallocate(records_, capacity_ * sizeof(AreaNode), alignof(AreaNode));
        records_ = moved;
        capacity_ = static_cast<std::uint32_t>(count);
    }

    AreaNode* records_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

}  // namespace tarnwick
