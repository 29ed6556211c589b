#pragma once

#include "format/node_address.hpp"

namespace tarnwick {

/// A node met in any area, and so billed in NODE TOTALS: one row per record.
/// The sums of that row are the report's, kept beside these records.
struct BilledNode {
    NodeAddress address;
};

}  // namespace tarnwick
