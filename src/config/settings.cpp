#include "config/settings.hpp"

#include <algorithm>

#include "config/ascii_case.hpp"

namespace tarnwick {
namespace {

bool names_contain(const std::forward_list<NameItem>& names, std::string_view name) {
    return std::ranges::any_of(
        names, [name](const NameItem& item) { return equal_ignoring_ascii_case(item.name, name); });
}

}  // namespace

bool is_area_ignored(const Settings& settings, std::string_view area_name) {
    return settings.ignore_all_areas || names_contain(settings.ignored_areas, area_name);
}

bool is_hub_area(const Settings& settings, std::string_view area_name) {
    return settings.hub_all_areas || names_contain(settings.hub_areas, area_name);
}

bool is_node_ignored(const Settings& settings, const NodeAddress& address) {
    return std::ranges::any_of(settings.ignored_nodes, [&address](const AddressItem& item) {
        return same_address(item.address, address);
    });
}

}  // namespace tarnwick
