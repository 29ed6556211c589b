#include "intake/traffic_tables.hpp"

#include <algorithm>

#include "config/ascii_case.hpp"

namespace tarnwick {
namespace {

// Below this many nodes an area is searched directly; above it, by its index.
constexpr std::size_t linear_node_limit = 8;

std::uint32_t as_index(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

std::size_t TrafficTables::FoldedHash::operator()(std::string_view name) const noexcept {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(fold_ascii(c))) * 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

bool TrafficTables::FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    return equal_ignoring_ascii_case(a, b);
}

AreaEntry& TrafficTables::find_or_add_area(std::string_view name) {
    const std::uint32_t index = lookup_area(name);
    if (last_area_ != AreaEntry::no_index) areas_[last_area_].successor = index;
    last_area_ = index;
    AreaEntry& area = areas_[index];
    area.node_hint = 0;
    return area;
}

std::uint32_t TrafficTables::lookup_area(std::string_view name) {
    if (last_area_ != AreaEntry::no_index) {
        const std::uint32_t expected = areas_[last_area_].successor;
        if (expected != AreaEntry::no_index &&
            equal_ignoring_ascii_case(areas_[expected].name, name)) {
            return expected;
        }
    }
    if (const auto found = area_index_.find(name); found != area_index_.end()) {
        return found->second;
    }
    const std::uint32_t index = as_index(areas_.size());
    AreaEntry& area = areas_.emplace_back();
    area.name = name;
    area_index_.emplace(area.name, index);
    return index;
}

AreaNode& TrafficTables::find_or_add_area_node(AreaEntry& area, const NodeAddress& address) {
    const std::uint32_t index = lookup_area_node(area, address);
    area.node_hint = index + 1;
    return area.nodes[index];
}

std::uint32_t TrafficTables::lookup_area_node(AreaEntry& area, const NodeAddress& address) {
    auto& nodes = area.nodes;
    if (area.node_hint < nodes.size() && same_address(nodes[area.node_hint].address, address)) {
        return area.node_hint;
    }
    const std::uint64_t key = address_key(address);
    if (area.node_index) {
        if (const auto found = area.node_index->find(key); found != area.node_index->end()) {
            return found->second;
        }
    } else {
        const auto found = std::ranges::find_if(
            nodes, [&address](const AreaNode& n) { return same_address(n.address, address); });
        if (found != nodes.end()) return as_index(static_cast<std::size_t>(found - nodes.begin()));
    }

    const std::uint32_t index = as_index(nodes.size());
    nodes.push_back(AreaNode{address, 0, 0});
    if (!area.node_index && nodes.size() > linear_node_limit) {
        area.node_index = std::make_unique<std::unordered_map<std::uint64_t, std::uint32_t>>();
        for (std::uint32_t i = 0; i < nodes.size(); ++i) {
            area.node_index->emplace(address_key(nodes[i].address), i);
        }
    } else if (area.node_index) {
        area.node_index->emplace(key, index);
    }
    add_node_total(address);
    return index;
}

void TrafficTables::add_node_total(const NodeAddress& address) {
    const auto [where, added] =
        node_total_index_.try_emplace(address_key(address), as_index(node_totals_.size()));
    if (added) node_totals_.push_back(NodeTotal{address, 0.0, 0.0});
}

NodeTotal* TrafficTables::find_node_total(const NodeAddress& address) {
    const auto found = node_total_index_.find(address_key(address));
    return found == node_total_index_.end() ? nullptr : &node_totals_[found->second];
}

}  // namespace tarnwick
