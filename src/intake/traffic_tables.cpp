#include "intake/traffic_tables.hpp"

#include <algorithm>

#include "intake/prefetch.hpp"
#include "tool/assert.hpp"
#include "tool/saturating_add.hpp"

namespace tarnwick {
namespace {

// The records read may all repeat one node: room made ahead stays modest,
// and growth past it is as usual.
constexpr std::size_t most_nodes_expected = 4096;

// Positions are 32-bit, and the largest value marks an empty slot of an index.
std::uint32_t as_index(std::size_t n) {
    TARNWICK_ASSERT(n < PositionIndex::none, "more records than a position can number");
    return static_cast<std::uint32_t>(n);
}

}  // namespace

TrafficTables::AreaCursor TrafficTables::find_or_add_area(std::string_view name) {
    const FoldedName key(name);
    const std::uint32_t expected = last_lookup_ == nullptr ? no_area : last_lookup_->successor;
    const std::uint32_t index = lookup_area(key, name, expected);
    if (last_lookup_ != nullptr) last_lookup_->successor = index;
    AreaSlot& slot = areas_[index];
    last_lookup_ = &slot.lookup;
    if (index != expected) prefetch_for_search(slot.entry, slot.lookup);
    return AreaCursor(*this, slot);
}

// An area out of the usual order will likely see its nodes out of order too:
// load its nodes and their index at once rather than one miss per record.
void TrafficTables::prefetch_for_search(const AreaEntry& area, const AreaLookup& lookup) const {
    prefetch(area.nodes.data(), area.nodes.size() * sizeof(AreaNode));
    if (lookup.node_index == no_node_index) return;
    if ((lookup.node_index & wide_node_index) == 0) {
        node_indexes_[lookup.node_index].prefetch_slots();
    } else {
        wide_node_indexes_[lookup.node_index & ~wide_node_index].prefetch_slots();
    }
}

std::uint32_t TrafficTables::lookup_area(const FoldedName& key, std::string_view name,
                                         std::uint32_t expected) {
    if (expected != no_area && areas_[expected].lookup.key == key) return expected;
    const std::uint64_t hash = area_hash(key);
    const std::uint32_t found =
        area_index_.find(hash, [&](std::uint32_t i) { return areas_[i].lookup.key == key; });
    if (found != PositionIndex::none) return found;

    // What can throw comes first, or is undone: a failed allocation leaves
    // the tables as they were.
    const std::uint32_t index = as_index(areas_.size());
    area_index_.make_room(area_index_.size() + 1);
    AreaSlot& slot = areas_.emplace_back();
    slot.lookup.key = key;
    try {
        slot.entry.name = stored_name(slot.lookup.key, name);
    } catch (...) {
        areas_.pop_back();
        throw;
    }
    area_index_.add(hash, index);
    return index;
}

// Area names are nearly always written in capitals, and then the folded key
// in the area's own slot (which never moves) holds the very bytes: only a
// name with small letters takes a copy of its own (3 MiB over 200,000 areas),
// from the arena that holds the areas, never moved and freed with them.
std::string_view TrafficTables::stored_name(const FoldedName& key, std::string_view name) {
    if (key.view() == name) return key.view();
    char* const copy = static_cast<char*>(arena_.allocate(name.size(), 1));
    std::ranges::copy(name, copy);
    return {copy, name.size()};
}

std::uint32_t TrafficTables::lookup_area_node(AreaEntry& area, AreaLookup& lookup,
                                              NodeAddress address) {
    const std::uint32_t found = find_area_node(area, lookup, address);
    if (found != no_node) return found;
    return add_area_node(area, lookup, address);
}

// Room is made in both indexes first, and the one change that can still
// throw after the node is added is undone: a failed allocation leaves the
// tables as they were.
std::uint32_t TrafficTables::add_area_node(AreaEntry& area, AreaLookup& lookup,
                                           NodeAddress address) {
    auto& nodes = area.nodes;
    make_node_index_room(area, lookup, nodes.size() + 1);
    const std::uint32_t known_total = find_billed_address_position(address);
    const bool new_total = known_total == PositionIndex::none;
    if (new_total) billed_address_index_.make_room(billed_address_index_.size() + 1);
    // The address was just looked up: the node keeps where its total stands.
    const std::uint32_t total = new_total ? as_index(billed_addresses_.size()) : known_total;
    nodes.push_back(AreaNode{address, {}, total}, arena_);
    if (new_total) {
        try {
            billed_addresses_.push_back(BilledAddress{address});
        } catch (...) {
            nodes.pop_back();
            throw;
        }
        billed_address_index_.add(node_hash(address), as_index(billed_addresses_.size() - 1));
    }
    index_new_node(area, lookup);
    return as_index(nodes.size() - 1);
}

void TrafficTables::add_billed_address(const NodeAddress& address) {
    if (find_billed_address_position(address) != PositionIndex::none) return;
    billed_address_index_.make_room(billed_address_index_.size() + 1);
    billed_addresses_.push_back(BilledAddress{address});
    billed_address_index_.add(node_hash(address), as_index(billed_addresses_.size() - 1));
}

// Calls `use` with the area's node index, narrow or wide; it has one.
template <typename Use>
void TrafficTables::use_node_index(const AreaLookup& lookup, Use use) {
    TARNWICK_ASSERT(lookup.node_index != no_node_index, "an area with a node index");
    if ((lookup.node_index & wide_node_index) == 0) {
        use(node_indexes_[lookup.node_index]);
    } else {
        use(wide_node_indexes_[lookup.node_index & ~wide_node_index]);
    }
}

// Room for `count` nodes in the area's index, made empty the first time an
// area needs one. The index holds the area's first nodes, each placed again
// by its address when the index grows.
void TrafficTables::make_node_index_room(const AreaEntry& area, AreaLookup& lookup,
                                         std::size_t count) {
    if (count <= linear_node_limit) return;
    if (lookup.node_index == no_node_index) {
        node_indexes_.emplace_back();
        lookup.node_index = as_index(node_indexes_.size() - 1);
    }
    if ((lookup.node_index & wide_node_index) == 0 && count > NodeIndex::most) {
        widen_node_index(area, lookup, count);
        return;
    }
    const auto hash_of = [&](std::uint32_t i) { return node_hash(area.nodes[i].address); };
    use_node_index(lookup, [&](auto& index) { index.make_room(count, hash_of); });
}

// An area outgrows what 16-bit positions number: its nodes move to an index
// of 32-bit ones, made whole before the narrow one is let go.
void TrafficTables::widen_node_index(const AreaEntry& area, AreaLookup& lookup, std::size_t count) {
    NodeIndex& narrow = node_indexes_[lookup.node_index];
    WideNodeIndex wide;
    wide.make_room(count, [](std::uint32_t) { return std::uint64_t{0}; });
    for (std::uint32_t i = 0; i < narrow.size(); ++i) wide.add(node_hash(area.nodes[i].address));
    TARNWICK_ASSERT(wide_node_indexes_.size() < wide_node_index, "a wide index can be numbered");
    wide_node_indexes_.push_back(std::move(wide));
    narrow = NodeIndex();
    lookup.node_index = as_index(wide_node_indexes_.size() - 1) | wide_node_index;
}

// The index starts when an area outgrows the direct search, with every node
// so far; make_node_index_room() has made room for them.
void TrafficTables::index_new_node(const AreaEntry& area, AreaLookup& lookup) {
    const auto& nodes = area.nodes;
    if (nodes.size() <= linear_node_limit) return;
    use_node_index(lookup, [&](auto& index) {
        for (std::size_t i = index.size(); i < nodes.size(); ++i) {
            index.add(node_hash(nodes[i].address));
        }
    });
}

void TrafficTables::expect_nodes(AreaSlot& slot, std::size_t count) {
    NodeRecords& nodes = slot.entry.nodes;
    if (!nodes.empty()) return;
    count = std::min(count, most_nodes_expected);
    nodes.reserve(count, arena_);
    make_node_index_room(slot.entry, slot.lookup, count);
}

std::uint32_t TrafficTables::find_billed_address_position(const NodeAddress& address) const {
    return billed_address_index_.find_by_hash(node_hash(address));
}

// The pair is copied out before the node changes: a failed allocation
// leaves the counts as they were.
bool TrafficTables::add_spilled(AreaNode& node, std::uint64_t msgs, std::uint64_t hundreds) {
    if (!node.counters.spilled()) {
        spills_.push_back(node.counters.in_place());
        node.counters.spill_to(as_index(spills_.size() - 1));
    }
    NodeTraffic& wide = spills_[node.counters.spill_position()];
    const bool msgs_held = saturating_add(wide.msgs_out, msgs);
    const bool bytes_held = saturating_add(wide.bytes_out, hundreds);
    return msgs_held || bytes_held;
}

std::optional<std::size_t> TrafficTables::billed_address_position(
    const NodeAddress& address) const {
    const std::uint32_t found = find_billed_address_position(address);
    if (found == PositionIndex::none) return std::nullopt;
    return found;
}

}  // namespace tarnwick
