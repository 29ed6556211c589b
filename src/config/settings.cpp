#include "config/settings.hpp"

namespace tarnwick {

void add_ignored_node(Settings& settings, const NodeAddress& address) {
    settings.ignored_nodes.push_front(AddressItem{address});
    settings.filter_sets.add_ignored_node(address);
}

void add_ignored_area(Settings& settings, std::string name) {
    settings.filter_sets.add_ignored_area(name);
    settings.ignored_areas.push_front(NameItem{std::move(name)});
}

void add_hub_area(Settings& settings, std::string name) {
    settings.filter_sets.add_hub_area(name);
    settings.hub_areas.push_front(NameItem{std::move(name)});
}

void clear_filters(Settings& settings) {
    settings.ignored_nodes.clear();
    settings.ignored_areas.clear();
    settings.hub_areas.clear();
    settings.filter_sets.clear();
    settings.ignore_all_areas = false;
    settings.hub_all_areas = false;
}

bool is_area_ignored(const Settings& settings, std::string_view area_name) {
    return settings.ignore_all_areas || settings.filter_sets.area_ignored(area_name);
}

bool is_hub_area(const Settings& settings, std::string_view area_name) {
    return settings.hub_all_areas || settings.filter_sets.hub_area(area_name);
}

bool is_node_ignored(const Settings& settings, const NodeAddress& address) {
    return settings.filter_sets.node_ignored(address);
}

}  // namespace tarnwick
