#pragma once

#include <cstdint>
#include <string_view>

#include "intake/newest_first.hpp"
#include "intake/node_records.hpp"

namespace tarnwick {

/// One echomail area as read, merged over every block read for it.
struct AreaEntry {
    std::string_view name;  ///< as first read, letter case included; held by the tables
    std::uint64_t msgs_in = 0;
    std::uint64_t bytes_in = 0;  ///< hundreds of bytes

    /// The nodes in the order they were created; nodes_newest_first() gives
    /// report order. Only the tables add to them.
    NodeRecords nodes;
    std::uint16_t area_type = 0;  ///< of the block read last

    auto nodes_newest_first() const { return NewestFirst(nodes); }
};

}  // namespace tarnwick
