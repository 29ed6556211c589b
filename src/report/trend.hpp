#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/node_address.hpp"
#include "report/past_period.hpp"
#include "report/period_change.hpp"
#include "report/wide.hpp"

namespace tarnwick {

// A trend's figures: recorded periods side by side, each figure with its
// change from the period before it in the trend. The first period has no
// change; nor has a figure whose area or node the period before lacked.

/// An amount in units of its last decimal: 12000 with 2 decimals is 120.00.
struct Amount {
    std::uint64_t units = 0;
    unsigned decimals = 2;
};

/// What an amount did from one period to the next, in units of the finer
/// of the two amounts' decimals.
struct AmountChange {
    SignedWide units = 0;
    unsigned decimals = 2;
};

struct TrendPeriod {
    std::string label;
    Wide total_bytes_in = 0;  ///< the inbound totals every share was taken of
    std::uint64_t total_msgs_in = 0;
    std::optional<Amount> bill;  ///< the bill's amount, when the period had a bill
};

/// An area in one period.
struct AreaPoint {
    AreaCounts counts;
    std::optional<AreaChange> change;
};

/// An area over the trend's periods: none in a period whose report did not
/// show it (it was not read, or was ignored).
struct AreaTrend {
    std::string name;  ///< as the newest period that has it first read it
    std::vector<std::optional<AreaPoint>> points;  ///< one per period
};

/// A node in one period.
struct NodePoint {
    std::int64_t bytes_cost = 0;  ///< %Bytes in hundredths, as share_hundredths gives it
    std::int64_t msgs_cost = 0;   ///< % Msgs, the same
    /// Its part of the period's bill; none when the period had none or the
    /// node paid no part of it.
    std::optional<Amount> bill;
    std::optional<ShareChange> change;
    std::optional<AmountChange> bill_change;  ///< where both periods billed it
};

/// A node over the trend's periods: none in a period without its row of
/// NODE TOTALS.
struct NodeTrend {
    NodeAddress address;
    std::vector<std::optional<NodePoint>> points;  ///< one per period
};

struct TrendFigures {
    std::size_t asked = 0;             ///< the periods asked for; there may be fewer
    std::vector<TrendPeriod> periods;  ///< oldest first
    std::vector<AreaTrend> areas;      ///< by name, ASCII case folded, byte by byte
    std::vector<NodeTrend> nodes;      ///< by address: zone, net, node, point
    bool billed = false;               ///< a period had a bill
};

/// The trend of `periods`, oldest first, of the `asked` periods asked for.
TrendFigures trend_of(std::span<const PastPeriod> periods, std::size_t asked);

AmountChange change_between(const Amount& now, const Amount& before);

}  // namespace tarnwick
