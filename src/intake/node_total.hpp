#pragma once

#include "format/node_address.hpp"

namespace tarnwick {

/// A node met in any area: NODE TOTALS has one row per record.
struct NodeTotal {
    NodeAddress address;
};

}  // namespace tarnwick
