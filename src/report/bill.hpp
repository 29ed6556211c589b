#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "format/node_address.hpp"
#include "report/percent.hpp"
#include "report/wide.hpp"

namespace tarnwick {

/// The NODE TOTALS column that weighs a bill's split.
enum class BillWeight { bytes, msgs };

/// A bill asked for on the command line: an amount in units of its last
/// decimal (120.00 is 12000 units with 2 decimals; 120 is billed as 120.00).
struct BillRequest {
    std::uint64_t units = 0;
    unsigned decimals = 2;  ///< 2 to 6
    BillWeight by = BillWeight::bytes;
    std::vector<NodeAddress> excluded;  ///< as given
};

/// Integer weights for a split from NODE TOTALS sums: each weight as a whole
/// multiple of the last bit of the largest one, so that everything after is
/// integer arithmetic, the same on every platform. Weights that differ only
/// below that bit come out equal. Negative and non-finite weights count as 0.
std::vector<std::uint64_t> split_weights(std::span<const double> weights);

/// Splits `units` in proportion to `weights` by the largest-remainder method:
/// each gets the whole part of its quota units * weight / sum of weights, and
/// the units left over go one each to the largest remainders, ties to the
/// earlier weight. The parts add up to `units` exactly. With every weight 0
/// every part is 0.
std::vector<std::uint64_t> split_units(std::uint64_t units, std::span<const std::uint64_t> weights);

}  // namespace tarnwick
