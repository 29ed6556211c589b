#pragma once

#include "config/node_address.hpp"

namespace tarnwick {

/// One node's cost shares summed over every area section of the report.
struct NodeTotal {
    NodeAddress address;
    double bytes_cost = 0.0;
    double msgs_cost = 0.0;
};

}  // namespace tarnwick
