#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "format/node_address.hpp"
#include "tool/keyed_hash.hpp"

namespace tarnwick {

/// The filter lists of the settings as hash sets, so that each question costs
/// one lookup however long the lists are: a configuration may ignore tens of
/// thousands of nodes, and every node record asks. Area names are held with
/// a..z folded onto A..Z, and every key is hashed under a key of the run, so
/// that no configuration or statistics file can crowd them into one bucket.
class FilterSets {
  public:
    FilterSets() : FilterSets(HashKey::random()) {}
    explicit FilterSets(const HashKey& key);

    void add_ignored_node(const NodeAddress& address);
    void add_ignored_area(std::string_view name);
    void add_hub_area(std::string_view name);
    void clear();

    bool node_ignored(const NodeAddress& address) const;
    bool any_ignored_node() const { return !ignored_nodes_.empty(); }
    bool area_ignored(std::string_view name) const;
    bool hub_area(std::string_view name) const;

  private:
    struct Hash {
        KeyedHash keyed;
        std::size_t operator()(std::string_view text) const { return keyed(text); }
        std::size_t operator()(std::uint64_t value) const { return keyed(value); }
    };
    using NameSet = std::unordered_set<std::string, Hash>;

    static bool holds(const NameSet& names, std::string_view name);

    NameSet ignored_areas_;
    NameSet hub_areas_;
    std::unordered_set<std::uint64_t, Hash> ignored_nodes_;
};

}  // namespace tarnwick
