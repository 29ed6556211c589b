#pragma once

#include "format/node_address.hpp"

namespace tarnwick {

/// The address of a node met in any area, and so billed in NODE TOTALS: one
/// row per record. The record holds no figures: the sums of that row are the
/// report's, kept beside these records.
struct BilledAddress {
    NodeAddress address;
};

}  // namespace tarnwick
