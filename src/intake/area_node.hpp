#pragma once

#include <cstdint>

#include "format/node_address.hpp"
#include "intake/node_counters.hpp"

namespace tarnwick {

/// Traffic to one downstream node within one area. Its counters are read and
/// added through the tables (TrafficTables::traffic(), AreaCursor::add()): past
/// 32 bits they move to a side table of the tables.
///
/// 20 bytes: the first touch of each record is most of the time of a large
/// run in the usual order, so a record carries the 64-bit counts it nearly
/// never needs no more, and carries instead where its NODE TOTALS row
/// stands, which the report would otherwise look up for every row.
struct AreaNode {
    NodeAddress address;
    NodeCounters counters;
    /// Position of its BilledAddress among the tables' billed addresses: its NODE TOTALS row.
    std::uint32_t node_total = 0;
};

static_assert(sizeof(AreaNode) == 20, "the node record stays at 20 bytes");

}  // namespace tarnwick
