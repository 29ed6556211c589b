#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "format/node_address.hpp"
#include "intake/area_entry.hpp"

namespace tarnwick {

/// A count held at the largest 64-bit value rather than wrapped: of a node
/// within an area, of an area, or, with no area, of a node's sums over the
/// areas or of the inbound totals.
struct CountOverflow {
    const AreaEntry* area = nullptr;
    std::optional<NodeAddress> node;

    friend bool operator==(const CountOverflow&, const CountOverflow&) = default;
};

/// Each overflow once, in the order met. Reaching one takes billions of
/// records, so the list stays short and a linear search serves.
class CountOverflows {
  public:
    void note(const CountOverflow& overflow) {
        if (std::ranges::find(list_, overflow) == list_.end()) list_.push_back(overflow);
    }
    const std::vector<CountOverflow>& list() const { return list_; }

  private:
    std::vector<CountOverflow> list_;
};

}  // namespace tarnwick
