/*
 * Keeps the ignored nodes and two lists of area names in hash sets and answers membership
 * questions from them. Names are folded both when added and when looked up, so the two sides meet
 * in one form. Nodes are stored and sought as their packed 64-bit key.
 */
#include "config/filter_sets.hpp"

#include "tool/ascii_case.hpp"

namespace tarnwick {

FilterSets::FilterSets(const HashKey& key)
    : ignored_areas_(0, Hash{KeyedHash(key)}),
      hub_areas_(0, Hash{KeyedHash(key)}),
      ignored_nodes_(0, Hash{KeyedHash(key)}) {}

void FilterSets::add_ignored_node(const NodeAddress& address) {
    ignored_nodes_.insert(address_key(address));
}

void FilterSets::add_ignored_area(std::string_view name) {
    ignored_areas_.insert(folded_ascii(name));
}

void FilterSets::add_hub_area(std::string_view name) { hub_areas_.insert(folded_ascii(name)); }

void FilterSets::clear() {
    ignored_areas_.clear();
    hub_areas_.clear();
    ignored_nodes_.clear();
}

bool FilterSets::node_ignored(const NodeAddress& address) const {
    // The first test spares packing and hashing the address when no node is ignored.
    return !ignored_nodes_.empty() && ignored_nodes_.contains(address_key(address));
}

// Most runs name no area at all: then no name is folded.
bool FilterSets::holds(const NameSet& names, std::string_view name) {
    return !names.empty() && names.contains(folded_ascii(name));
}

bool FilterSets::area_ignored(std::string_view name) const { return holds(ignored_areas_, name); }

bool FilterSets::hub_area(std::string_view name) const { return holds(hub_areas_, name); }

}  // namespace tarnwick
