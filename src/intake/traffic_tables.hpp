#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/node_address.hpp"

namespace tarnwick {

/// Traffic to one downstream node within one area. Byte counts are in hundreds of bytes.
struct AreaNode {
    NodeAddress address;
    std::uint64_t msgs_out = 0;
    std::uint64_t bytes_out = 0;
};

/// One echomail area, merged over every block read for it.
struct AreaEntry {
    static constexpr std::uint32_t no_index = UINT32_MAX;

    std::string name;  ///< as first read, letter case included
    std::uint64_t msgs_in = 0;
    std::uint64_t bytes_in = 0;   ///< hundreds of bytes
    std::uint64_t bytes_out = 0;  ///< set by compute_totals
    std::uint64_t msgs_out = 0;   ///< set by compute_totals
    std::uint16_t area_type = 0;  ///< of the block read last; 1 = pass-through

    /// The nodes in the order they were created; walk them newest_first().
    std::vector<AreaNode> nodes;

    // Lookup aids kept by TrafficTables: statistics files list areas and nodes
    // in the same order day after day, so the record that followed last time
    // is tried before the hash index.
    std::unique_ptr<std::unordered_map<std::uint64_t, std::uint32_t>> node_index;
    std::uint32_t node_hint = 0;
    std::uint32_t successor = no_index;

    auto nodes_newest_first() const { return std::views::reverse(nodes); }
};

/// One node's cost shares summed over every area section of the report.
struct NodeTotal {
    NodeAddress address;
    double bytes_cost = 0.0;
    double msgs_cost = 0.0;
};

/// The merged statistics: areas by name, their nodes by address, and one
/// NodeTotal per address met in any area. Records are never removed; every
/// list is walked newest first, which is the order of the report.
class TrafficTables {
public:
    TrafficTables() = default;
    TrafficTables(const TrafficTables&) = delete;
    TrafficTables& operator=(const TrafficTables&) = delete;

    /// The area of this name (ASCII letters compared without regard to case), new or old.
    AreaEntry& find_or_add_area(std::string_view name);

    /// The node of this address in `area`, new or old; also makes sure a
    /// NodeTotal exists for it. The reference is valid until the next call.
    AreaNode& find_or_add_area_node(AreaEntry& area, const NodeAddress& address);

    /// The NodeTotal of an address, or null.
    NodeTotal* find_node_total(const NodeAddress& address);

    auto areas() { return std::views::reverse(areas_); }
    auto areas() const { return std::views::reverse(areas_); }
    auto node_totals() { return std::views::reverse(node_totals_); }
    auto node_totals() const { return std::views::reverse(node_totals_); }

private:
    struct FoldedHash {
        std::size_t operator()(std::string_view name) const noexcept;
    };
    struct FoldedEqual {
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };

    std::uint32_t lookup_area(std::string_view name);
    std::uint32_t lookup_area_node(AreaEntry& area, const NodeAddress& address);
    void add_node_total(const NodeAddress& address);

    std::deque<AreaEntry> areas_;  // creation order; names stay put for area_index_
    std::unordered_map<std::string_view, std::uint32_t, FoldedHash, FoldedEqual> area_index_;
    std::uint32_t last_area_ = AreaEntry::no_index;

    std::deque<NodeTotal> node_totals_;
    std::unordered_map<std::uint64_t, std::uint32_t> node_total_index_;
};

}  // namespace tarnwick
