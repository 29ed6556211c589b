#pragma once

#include <cstdint>

#include "format/node_address.hpp"

namespace tarnwick {

/// Traffic to one downstream node within one area. Byte counts are in hundreds of bytes.
struct AreaNode {
    NodeAddress address;
    std::uint64_t msgs_out = 0;
    std::uint64_t bytes_out = 0;
};

}  // namespace tarnwick
