/*
 * Answers area questions from an all-areas flag first, then the filter sets, and names each filter
 * list's keyword.
 */
#include "config/settings.hpp"

namespace tarnwick {

void Settings::clear_filters() {
    filters_.clear();
    // Left set, the flags would still match every area despite the emptied sets.
    ignore_all_areas_ = false;
    hub_all_areas_ = false;
}

bool Settings::is_area_ignored(std::string_view area_name) const {
    return ignore_all_areas_ || filters_.area_ignored(area_name);
}

bool Settings::is_hub_area(std::string_view area_name) const {
    return hub_all_areas_ || filters_.hub_area(area_name);
}

const char* filter_keyword(WrittenFilter::List list) {
    switch (list) {
        case WrittenFilter::List::ignored_node:
            return "ignorenode";
        case WrittenFilter::List::hub_area:
            return "hubarea";
        case WrittenFilter::List::ignored_area:
            break;
    }
    // Outside the switch, so a value beyond the enumerators also returns a string.
    return "ignorearea";
}

}  // namespace tarnwick
