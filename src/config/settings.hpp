#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <forward_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/filter_sets.hpp"
#include "format/node_address.hpp"
#include "tool/console.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

/// One name of a settings list, letter case as written.
struct NameItem {
    std::string name;
    std::uint64_t line = 0;  ///< where the configuration names it; 0: not from a file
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

    void add_stat_file(std::string name, std::uint64_t line = 0) {
        stat_files_.push_front(NameItem{std::move(name), line});
    }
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

/// An ignorenode, ignorearea or hubarea entry as written, so that a check
/// can tell which of them match nothing in the statistics files.
struct WrittenFilter {
    enum class List { ignored_node, ignored_area, hub_area };
    List list = List::ignored_node;
    std::string text;     ///< the token as written
    NodeAddress address;  ///< for an ignored node: the address the token became
    std::uint64_t line = 0;
    bool found_wrong = false;  ///< already reported as an address it did not mean
};

/// Where reading a configuration echoes and reports, and what it remembers
/// from piece to piece so that each problem is told with its place.
struct SettingsReading {
    SettingsReading(const Console& echo, Diagnostics& problems)
        : console(echo), diagnostics(problems) {}

    const Console& console;
    Diagnostics& diagnostics;
    std::string file_name;
    std::uint64_t line = 1;          ///< of the piece at hand
    std::size_t column = 1;          ///< where the piece starts: past 1 for a long line's rest
    bool cut_inside_token = false;   ///< the piece before this one was cut in a token
    std::uint64_t addnode_line = 0;  ///< of the last addnode line so far; 0: none yet
    std::vector<WrittenFilter> filters;
};

/// Reads the configuration file (the default name when `file_name` is null),
/// echoing what it takes on the console and reporting each problem once.
SettingsStatus read_settings(const char* file_name, Settings& settings, SettingsReading& reading);
/// The same with the default console's channel.
SettingsStatus read_settings(const char* file_name, Settings& settings, const Console& console);

/// Reads configuration text from an open stream: pieces, keywords, echoes and
/// the final check that a statistics file was named. Used by read_settings.
SettingsStatus read_setting_stream(std::FILE* file, Settings& settings, SettingsReading& reading);
SettingsStatus read_setting_stream(std::FILE* file, Settings& settings, const Console& console);

/// Interprets one piece of at most 119 characters.
void handle_setting_piece(std::string_view piece, Settings& settings, SettingsReading& reading);
void handle_setting_piece(std::string_view piece, Settings& settings, const Console& console);

}  // namespace tarnwick
