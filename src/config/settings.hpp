#pragma once

#include <cstdio>
#include <forward_list>
#include <string>
#include <string_view>

#include "config/filter_sets.hpp"
#include "format/node_address.hpp"
#include "tool/console.hpp"

namespace tarnwick {

/// One name of a settings list, letter case as written.
struct NameItem {
    std::string name;
};

/// One ignored node.
struct AddressItem {
    NodeAddress address;
};

/// The run's configuration. Every list grows at its head, so it is walked
/// newest first; nothing is de-duplicated. The filter lists are for showing
/// and comparing; add to them with add_ignored_node(), add_ignored_area() and
/// add_hub_area(), which also fill the sets that answer the predicates.
struct Settings {
    std::forward_list<AddressItem> ignored_nodes;
    std::forward_list<NameItem> ignored_areas;
    bool ignore_all_areas = false;
    std::forward_list<NameItem> hub_areas;
    bool hub_all_areas = false;
    NodeAddress added_node;  ///< zone 0 means no node is added
    std::forward_list<NameItem> stat_files;
    bool stat_file_named = false;
    bool mark_passthru = false;  ///< set by the "/f" switch
    FilterSets filter_sets;      ///< the three filter lists, for lookups
};

void add_ignored_node(Settings& settings, const NodeAddress& address);
void add_ignored_area(Settings& settings, std::string name);
void add_hub_area(Settings& settings, std::string name);
/// Empties the three filter lists and clears the two all-flags.
void clear_filters(Settings& settings);

/// How reading the configuration ended; anything but `ok` ends the run with status 1.
enum class SettingsStatus { ok, cannot_open, no_stat_files };

inline constexpr char default_config_name[] = "TARNWICK.CFG";

/// Reads the configuration file (the default name when `file_name` is null),
/// echoing what it takes on `console`.
SettingsStatus read_settings(const char* file_name, Settings& settings, const Console& console);

/// Reads configuration text from an open stream: pieces, keywords, echoes and
/// the final check that a statistics file was named. Used by read_settings.
SettingsStatus read_setting_stream(std::FILE* file, Settings& settings, const Console& console);

/// Interprets one piece of at most 119 characters.
void handle_setting_line(std::string_view piece, Settings& settings, const Console& console);

bool is_area_ignored(const Settings& settings, std::string_view area_name);
bool is_hub_area(const Settings& settings, std::string_view area_name);
bool is_node_ignored(const Settings& settings, const NodeAddress& address);

}  // namespace tarnwick
