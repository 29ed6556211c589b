#pragma once

#include <cstdio>
#include <forward_list>
#include <string>
#include <string_view>
#include <utility>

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
/// newest first; nothing is de-duplicated. Each filter list is filled together
/// with the hash set that answers its predicate, so that the two never
/// disagree; the lists keep the names as written, the sets answer the lookups.
class Settings {
  public:
    void add_ignored_node(const NodeAddress& address);
    void add_ignored_area(std::string name);
    void add_hub_area(std::string name);
    void ignore_all_areas() { ignore_all_areas_ = true; }
    void hub_all_areas() { hub_all_areas_ = true; }
    /// Empties the three filter lists and clears the two all-flags.
    void clear_filters();

    void add_stat_file(std::string name) { stat_files_.push_front(NameItem{std::move(name)}); }
    void set_added_node(const NodeAddress& address) { added_node_ = address; }

    const std::forward_list<AddressItem>& ignored_nodes() const { return ignored_nodes_; }
    const std::forward_list<NameItem>& ignored_areas() const { return ignored_areas_; }
    const std::forward_list<NameItem>& hub_areas() const { return hub_areas_; }
    /// The statistics files, the last named first.
    const std::forward_list<NameItem>& stat_files() const { return stat_files_; }
    /// Zone 0 means no node is added.
    const NodeAddress& added_node() const { return added_node_; }

    bool is_area_ignored(std::string_view area_name) const;
    bool is_hub_area(std::string_view area_name) const;
    bool is_node_ignored(const NodeAddress& address) const;
    /// False on most hubs, which then ask nothing per node record.
    bool any_ignored_node() const { return !ignored_nodes_.empty(); }

  private:
    std::forward_list<AddressItem> ignored_nodes_;
    std::forward_list<NameItem> ignored_areas_;
    bool ignore_all_areas_ = false;
    std::forward_list<NameItem> hub_areas_;
    bool hub_all_areas_ = false;
    FilterSets filter_sets_;
    NodeAddress added_node_;
    std::forward_list<NameItem> stat_files_;
};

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
void handle_setting_piece(std::string_view piece, Settings& settings, const Console& console);

}  // namespace tarnwick
