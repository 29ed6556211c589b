#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/node_address.hpp"
#include "genstats_options.hpp"

namespace tarnwick::bench {

/// An area as the hub carries it on every day: its name, its type and the
/// downlinks it feeds, as indices into the hub's node pool.
struct ShapeArea {
    std::string name;
    std::uint16_t area_type = 0;
    std::vector<std::uint32_t> nodes;
};

/// What stays the same from one day's statistics to the next.
struct HubShape {
    std::vector<NodeAddress> pool;
    std::vector<ShapeArea> areas;
};

/// The hub's areas and nodes, drawn from the options' seed alone, so that every
/// day file of a set, and every prefix of a set, describes the same hub.
HubShape make_hub_shape(const GenOptions& options);

}  // namespace tarnwick::bench
