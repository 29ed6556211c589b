#pragma once

#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <vector>

#include "intake/area_node.hpp"
#include "intake/newest_first.hpp"

namespace tarnwick {

/// One echomail area as read, merged over every block read for it.
struct AreaEntry {
    /// An area whose node records come from `memory`: the tables' arena.
    explicit AreaEntry(std::pmr::memory_resource* memory) : nodes(memory) {}

    std::string_view name;  ///< as first read, letter case included; held by the tables
    std::uint64_t msgs_in = 0;
    std::uint64_t bytes_in = 0;   ///< hundreds of bytes
    std::uint16_t area_type = 0;  ///< of the block read last

    /// The nodes in the order they were created; nodes_newest_first() gives report order.
    std::pmr::vector<AreaNode> nodes;

    auto nodes_newest_first() const { return NewestFirst(nodes); }
};

}  // namespace tarnwick
