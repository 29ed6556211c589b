#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "config/node_address.hpp"
#include "intake/area_entry.hpp"
#include "intake/area_node.hpp"
#include "intake/newest_first.hpp"
#include "intake/position_index.hpp"

namespace tarnwick {

/// An area name with only a..z folded to A..Z, held in place so that the
/// lookup compares names without touching any other memory.
struct FoldedName {
    static constexpr std::size_t capacity = 30;  ///< a statistics file's name field

    std::array<char, capacity> bytes{};  ///< zero after the name
    std::uint8_t length = 0;

    /// Throws std::length_error for a name longer than `capacity`.
    explicit FoldedName(std::string_view name);
    FoldedName() = default;

    std::string_view view() const { return {bytes.data(), length}; }
    friend bool operator==(const FoldedName&, const FoldedName&) = default;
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
    FoldedName key;            ///< `name` folded: what the lookups compare
    PositionIndex node_index;  ///< of `nodes`, once the area has more than a few
    std::uint32_t node_hint = 0;
    std::uint32_t successor = no_index;

    auto nodes_newest_first() const { return NewestFirst(nodes); }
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

    /// The area of this name (ASCII letters compared without regard to case),
    /// new or old. A name has at most 30 characters, as a file's name field.
    AreaEntry& find_or_add_area(std::string_view name);

    /// The node of this address in `area`, new or old; also makes sure a
    /// NodeTotal exists for it. The reference is valid until the next call.
    /// The hint check is inline: it settles nearly every node record.
    AreaNode& find_or_add_area_node(AreaEntry& area, const NodeAddress& address) {
        std::uint32_t index = area.node_hint;
        if (index >= area.nodes.size() || !same_bits(area.nodes[index].address, address)) {
            index = lookup_area_node(area, address);
        }
        area.node_hint = index + 1;
        return area.nodes[index];
    }

    /// Makes room in a new area for the node records its first block announces.
    void expect_nodes(AreaEntry& area, std::size_t count);

    /// The NodeTotal of an address, or null.
    NodeTotal* find_node_total(const NodeAddress& address);

    auto areas() { return NewestFirst(areas_); }
    auto areas() const { return NewestFirst(areas_); }
    auto node_totals() { return NewestFirst(node_totals_); }
    auto node_totals() const { return NewestFirst(node_totals_); }

  private:
    // All four parts compared at once: an address is 8 bytes without padding.
    static bool same_bits(const NodeAddress& a, const NodeAddress& b) {
        static_assert(sizeof(NodeAddress) == sizeof(std::uint64_t));
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }

    std::uint32_t lookup_area(std::string_view name, std::uint32_t expected);
    void prefetch_for_search(const AreaEntry& area) const;
    std::uint32_t lookup_area_node(AreaEntry& area, const NodeAddress& address);
    void index_new_node(AreaEntry& area);
    void add_node_total(const NodeAddress& address);

    // A statistics file chooses its addresses: with a fixed hash it could
    // pile every node into one probe run and make each lookup a long walk.
    // Scrambling the key with a multiplier drawn per run prevents that.
    std::uint64_t node_hash(const NodeAddress& address) const {
        return address_key(address) * node_hash_multiplier_;
    }
    static std::uint64_t random_odd_multiplier();

    std::uint64_t node_hash_multiplier_ = random_odd_multiplier();
    std::deque<AreaEntry> areas_;  // creation order
    PositionIndex area_index_;     // of areas_, by key
    std::uint32_t last_area_ = AreaEntry::no_index;

    std::deque<NodeTotal> node_totals_;
    PositionIndex node_total_index_;  // of node_totals_, by address
};

}  // namespace tarnwick
