#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/node_address.hpp"

namespace tarnwick {

// A recorded period's figures as a trend, or the change since it, needs
// them: what its report showed, counts in hundreds of bytes as the
// statistics files count them.

/// An area the period's report showed (an ignored one it did not).
struct PastArea {
    std::string name;  ///< the bytes first read
    std::uint64_t hundreds_in = 0;
    std::uint64_t msgs_in = 0;
    std::uint64_t hundreds_out = 0;
    std::uint64_t msgs_out = 0;
};

/// A row of the period's NODE TOTALS: its cost shares, unrounded.
struct PastNode {
    NodeAddress address;
    double bytes_cost = 0.0;
    double msgs_cost = 0.0;
};

/// A node's part of the period's bill.
struct PastPayer {
    NodeAddress address;
    std::uint64_t units = 0;
};

/// The period's bill: its amount in units of its last decimal, and who paid what.
struct PastBill {
    std::uint64_t units = 0;
    unsigned decimals = 2;
    std::vector<PastPayer> payers;
};

struct PastPeriod {
    std::string label;
    std::uint64_t total_hundreds_in = 0;  ///< the inbound totals every share was taken of
    std::uint64_t total_msgs_in = 0;
    std::vector<PastArea> areas;  ///< in the order first read
    std::vector<PastNode> nodes;  ///< in the order first read
    std::optional<PastBill> bill;
};

}  // namespace tarnwick
