/*
 * Lines recorded periods up side by side: trend_of passes over them once, while TrendGathering
 * gives each area and node one entry with a slot per period. A slot stays empty where the period
 * lacked that area or node. Sorting comes after the pass, because entries are found by their index
 * until then. Changes come last, from neighbouring slots that are both filled.
 */
#include "report/trend.hpp"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "tool/ascii_case.hpp"

namespace tarnwick {
namespace {

// Scales up only: 1195 with 1 decimal, asked for in 2, becomes 11950. With fewer decimals than the
// amount has, the units come back unscaled.
SignedWide in_decimals(const Amount& amount, unsigned decimals) {
    SignedWide units = amount.units;
    for (unsigned d = amount.decimals; d < decimals; ++d) units *= 10;
    return units;
}

// Each point's change from the point before it, where both are there.
template <typename Point, typename Change>
void note_changes(std::vector<std::optional<Point>>& points, Change change) {
    // A gap is not bridged: with points in periods 0 and 2 only, neither gets a change.
    for (std::size_t p = 1; p < points.size(); ++p) {
        if (points[p] && points[p - 1]) change(*points[p], *points[p - 1]);
    }
}

void note_area_changes(AreaTrend& area) {
    note_changes(area.points, [](AreaPoint& now, const AreaPoint& before) {
        now.change = change_between(now.counts, before.counts);
    });
}

void note_node_changes(NodeTrend& node) {
    note_changes(node.points, [](NodePoint& now, const NodePoint& before) {
        now.change =
            ShareChange{now.bytes_cost - before.bytes_cost, now.msgs_cost - before.msgs_cost};
        if (now.bill && before.bill) now.bill_change = change_between(*now.bill, *before.bill);
    });
}

// `items` in the order of `keys`, one key for each.
template <typename Item, typename Key>
void sort_by(std::vector<Item>& items, const std::vector<Key>& keys) {
    // Sorts indices, so that items and keys stay paired while comparing: keys C, A, B give the
    // order 1, 2, 0. The keys themselves are not reordered.
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (const std::size_t i : order) sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

/// Gathers the periods' areas and nodes, each once, with a point for every
/// period.
class TrendGathering {
  public:
    explicit TrendGathering(std::size_t periods) : periods_(periods) {}

    // `period` must be below the count given to the constructor, as the slots are indexed
    // unchecked.
    void add(std::size_t period, const PastPeriod& past, TrendFigures& trend) {
        for (const PastArea& area : past.areas) {
            AreaTrend& kept = area_of(folded_ascii(area.name), trend);
            // Overwritten by each period that has the area, so with periods added oldest first the
            // newest spelling stays.
            kept.name = area.name;
            kept.points[period] = AreaPoint{counts_of(area), std::nullopt};
        }
        std::unordered_map<std::uint64_t, std::uint64_t> paid;
        if (past.bill) {
            for (const PastPayer& payer : past.bill->payers) {
                // For an address listed twice, emplace keeps the first units.
                paid.emplace(address_key(payer.address), payer.units);
            }
        }
        for (const PastNode& node : past.nodes) {
            NodePoint point{share_hundredths(node.bytes_cost), share_hundredths(node.msgs_cost),
                            std::nullopt, std::nullopt, std::nullopt};
            if (const auto part = paid.find(address_key(node.address)); part != paid.end()) {
                // A hit means `paid` was filled, which happens only when past.bill has a value.
                point.bill = Amount{part->second, past.bill->decimals};
            }
            node_of(node.address, trend).points[period] = point;
        }
    }

    // To be called once, after the last add: the index maps still hold the unsorted positions, so
    // a later add would reach the wrong entries.
    void order(TrendFigures& trend) const {
        sort_by(trend.areas, area_keys_);
        sort_by(trend.nodes, node_keys_);
    }

  private:
    AreaTrend& area_of(std::string folded, TrendFigures& trend) {
        // The size before the push is the new entry's index. try_emplace copies `folded`, which
        // leaves it intact to be moved into the keys below.
        const auto [found, added] = area_at_.try_emplace(folded, trend.areas.size());
        if (added) {
            trend.areas.push_back({{}, std::vector<std::optional<AreaPoint>>(periods_)});
            area_keys_.push_back(std::move(folded));
        }
        return trend.areas[found->second];
    }

    NodeTrend& node_of(const NodeAddress& address, TrendFigures& trend) {
        const std::uint64_t key = address_key(address);
        const auto [found, added] = node_at_.try_emplace(key, trend.nodes.size());
        if (added) {
            trend.nodes.push_back({address, std::vector<std::optional<NodePoint>>(periods_)});
            node_keys_.push_back(key);
        }
        // The reference holds only until the next new node, whose push_back may reallocate.
        return trend.nodes[found->second];
    }

    std::size_t periods_;
    std::unordered_map<std::string, std::size_t> area_at_;
    std::unordered_map<std::uint64_t, std::size_t> node_at_;
    std::vector<std::string> area_keys_;    // the folded names, as the areas stand
    std::vector<std::uint64_t> node_keys_;  // address_key orders by zone, net, node, point
};

}  // namespace

AmountChange change_between(const Amount& now, const Amount& before) {
    // The finer scale loses no digit: 12000 with 2 decimals against 1195 with 1 is 12000 - 11950,
    // a change of 50, or 0.50.
    const unsigned decimals = std::max(now.decimals, before.decimals);
    return {in_decimals(now, decimals) - in_decimals(before, decimals), decimals};
}

TrendFigures trend_of(std::span<const PastPeriod> periods, std::size_t asked) {
    TrendFigures trend;
    trend.asked = asked;
    TrendGathering gathering(periods.size());
    for (std::size_t p = 0; p < periods.size(); ++p) {
        const PastPeriod& past = periods[p];
        TrendPeriod& period = trend.periods.emplace_back();
        period.label = past.label;
        // Widened before multiplying, so the product cannot overflow 64 bits.
        period.total_bytes_in = Wide{past.total_hundreds_in} * 100;
        period.total_msgs_in = past.total_msgs_in;
        if (past.bill) {
            period.bill = Amount{past.bill->units, past.bill->decimals};
            trend.billed = true;
        }
        gathering.add(p, past, trend);
    }
    gathering.order(trend);
    for (AreaTrend& area : trend.areas) note_area_changes(area);
    for (NodeTrend& node : trend.nodes) note_node_changes(node);
    return trend;
}

}  // namespace tarnwick
