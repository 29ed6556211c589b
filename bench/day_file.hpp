#pragma once

#include <cstdint>
#include <vector>

#include "genstats_options.hpp"
#include "hub_shape.hpp"

namespace tarnwick::bench {

/// The bytes of one day's statistics file: an area block for every area of
/// the hub, with now and then a record of another type in between. The
/// counts are drawn from the seed and the day's number only.
void make_day_file(const HubShape& shape, const GenOptions& options, unsigned day,
                   std::vector<std::uint8_t>& bytes);

}  // namespace tarnwick::bench
