#include "config/settings.hpp"

namespace tarnwick {

void Settings::add_ignored_node(const NodeAddress& address) {
    filter_sets_.add_ignored_node(address);
    ignored_nodes_.push_front(AddressItem{address});
}

void Settings::add_ignored_area(std::string name) {
    filter_sets_.add_ignored_area(name);
    ignored_areas_.push_front(NameItem{std::move(name)});
}

void Settings::add_hub_area(std::string name) {
    filter_sets_.add_hub_area(name);
    hub_areas_.push_front(NameItem{std::move(name)});
}

void Settings::clear_filters() {
    ignored_nodes_.clear();
    ignored_areas_.clear();
    hub_areas_.clear();
    filter_sets_.clear();
    ignore_all_areas_ = false;
    hub_all_areas_ = false;
}

bool Settings::is_area_ignored(std::string_view area_name) const {
    return ignore_all_areas_ || filter_sets_.area_ignored(area_name);
}

bool Settings::is_hub_area(std::string_view area_name) const {
    return hub_all_areas_ || filter_sets_.hub_area(area_name);
}

bool Settings::is_node_ignored(const NodeAddress& address) const {
    return filter_sets_.node_ignored(address);
}

}  // namespace tarnwick
