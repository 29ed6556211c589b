#pragma once

#include <cstdint>

#include "report/past_period.hpp"
#include "report/wide.hpp"

namespace tarnwick {

/// An area's counts in one period, byte figures in bytes.
struct AreaCounts {
    Wide bytes_in = 0;
    Wide bytes_out = 0;
    std::uint64_t msgs_in = 0;
    std::uint64_t msgs_out = 0;
};

/// A recorded area's counts, its hundreds of bytes as the bytes they stand for.
AreaCounts counts_of(const PastArea& area);

/// What an area's counts did since an earlier period: each of this
/// period's less the earlier one's, in bytes and in messages.
struct AreaChange {
    SignedWide bytes_in = 0;
    SignedWide bytes_out = 0;
    SignedWide msgs_in = 0;
    SignedWide msgs_out = 0;
};

AreaChange change_between(const AreaCounts& now, const AreaCounts& before);

/// A cost share as the report prints it, in hundredths of a percent:
/// rounded as "%.2f" rounds it. A value no share can have (beyond 10^15,
/// or not a number) counts as 0.
std::int64_t share_hundredths(double share);

/// What a node's two cost shares did since an earlier period, in
/// hundredths of a percentage point: the difference of the shares as
/// printed, so that it is the difference a reader of the two reports sees.
struct ShareChange {
    std::int64_t bytes_cost = 0;
    std::int64_t msgs_cost = 0;
};

ShareChange change_between(double bytes_cost, double msgs_cost, const PastNode& before);

}  // namespace tarnwick
