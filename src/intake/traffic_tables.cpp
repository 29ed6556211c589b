#include "intake/traffic_tables.hpp"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "config/ascii_case.hpp"
#include "intake/prefetch.hpp"

namespace tarnwick {
namespace {

// Below this many nodes an area is searched directly; above it, by its index.
constexpr std::size_t linear_node_limit = 8;

// A block may announce more records than it holds, or repeat one node; room
// made ahead stays modest, and growth past it is as usual.
constexpr std::size_t most_nodes_expected = 4096;

std::uint32_t as_index(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

FoldedName::FoldedName(std::string_view name) {
    if (name.size() > capacity) throw std::length_error("area name longer than 30 characters");
    std::ranges::transform(name, bytes.begin(), fold_ascii);
    length = static_cast<std::uint8_t>(name.size());
}

std::uint64_t TrafficTables::random_odd_multiplier() {
    try {
        std::random_device device;
        return (std::uint64_t{device()} << 32 | device()) | 1;
    } catch (const std::exception&) {
        return 0x9E3779B97F4A7C15ull;  // no source of randomness: a fixed odd one
    }
}

AreaEntry& TrafficTables::find_or_add_area(std::string_view name) {
    const std::uint32_t expected =
        last_area_ == AreaEntry::no_index ? AreaEntry::no_index : areas_[last_area_].successor;
    const std::uint32_t index = lookup_area(name, expected);
    if (last_area_ != AreaEntry::no_index) areas_[last_area_].successor = index;
    last_area_ = index;
    AreaEntry& area = areas_[index];
    area.node_hint = 0;
    if (index != expected) prefetch_for_search(area);
    return area;
}

// An area out of the usual order will likely see its nodes out of order too:
// load its nodes and their index at once rather than one miss per record.
void TrafficTables::prefetch_for_search(const AreaEntry& area) const {
    prefetch(area.nodes.data(), area.nodes.size() * sizeof(AreaNode));
    area.node_index.prefetch_slots();
}

std::uint32_t TrafficTables::lookup_area(std::string_view name, std::uint32_t expected) {
    const FoldedName key(name);
    if (expected != AreaEntry::no_index && areas_[expected].key == key) return expected;
    const std::uint64_t hash = std::hash<std::string_view>{}(key.view());
    const std::uint32_t found =
        area_index_.find(hash, [&](std::uint32_t i) { return areas_[i].key == key; });
    if (found != PositionIndex::none) return found;

    const std::uint32_t index = as_index(areas_.size());
    AreaEntry& area = areas_.emplace_back();
    area.name = name;
    area.key = key;
    area_index_.add(hash, index);
    return index;
}

// Small areas are searched directly; larger ones through their index.
std::uint32_t TrafficTables::lookup_area_node(AreaEntry& area, const NodeAddress& address) {
    auto& nodes = area.nodes;
    const std::uint64_t key = node_hash(address);
    if (nodes.size() > linear_node_limit) {
        const std::uint32_t found =
            area.node_index.find(key, [&](std::uint32_t i) { return nodes[i].address == address; });
        if (found != PositionIndex::none) return found;
    } else {
        const auto found = std::ranges::find_if(
            nodes, [&address](const AreaNode& n) { return n.address == address; });
        if (found != nodes.end()) return as_index(static_cast<std::size_t>(found - nodes.begin()));
    }
    nodes.push_back(AreaNode{address, 0, 0});
    index_new_node(area);
    add_node_total(address);
    return as_index(nodes.size() - 1);
}

// The index starts when an area outgrows the direct search, with every node so far.
void TrafficTables::index_new_node(AreaEntry& area) {
    const auto& nodes = area.nodes;
    if (nodes.size() <= linear_node_limit) return;
    const std::size_t first = nodes.size() == linear_node_limit + 1 ? 0 : nodes.size() - 1;
    for (std::size_t i = first; i < nodes.size(); ++i) {
        area.node_index.add(node_hash(nodes[i].address), as_index(i));
    }
}

void TrafficTables::expect_nodes(AreaEntry& area, std::size_t count) {
    if (!area.nodes.empty()) return;
    count = std::min(count, most_nodes_expected);
    area.nodes.reserve(count);
    if (count > linear_node_limit) area.node_index.reserve(count);
}

void TrafficTables::add_node_total(const NodeAddress& address) {
    if (find_node_total(address) != nullptr) return;
    node_total_index_.add(node_hash(address), as_index(node_totals_.size()));
    node_totals_.push_back(NodeTotal{address});
}

NodeTotal* TrafficTables::find_node_total(const NodeAddress& address) {
    const std::uint32_t found = node_total_index_.find(
        node_hash(address), [&](std::uint32_t i) { return node_totals_[i].address == address; });
    return found == PositionIndex::none ? nullptr : &node_totals_[found];
}

}  // namespace tarnwick
