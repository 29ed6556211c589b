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
#include "format/byte_source.hpp"
#include "format/node_address.hpp"
#include "tool/console.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

/// One name of a settings list, letter case as written.
struct NameItem {
    std::string name;
    std::uint64_t line = 0;  ///< where the configuration names it; 0: not from a file
};

/// The run's configuration. The statistics files grow at the list's head,
/// so they are walked newest first; nothing is de-duplicated. The filters are
/// kept only as the sets that answer their predicates; how each was written
/// is the reading's (SettingsReading::filters), for the findings about it.
class Settings {
  public:
    /// Filters hashed under a random key of this run.
    Settings() = default;
    /// Filters hashed under `key`: a fuzz target that must run the same way
    /// every time gives a fixed one.
    explicit Settings(const HashKey& key) : filters_(key) {}

    void add_ignored_node(const NodeAddress& address) { filters_.add_ignored_node(address); }
    void add_ignored_area(std::string_view name) { filters_.add_ignored_area(name); }
    void add_hub_area(std::string_view name) { filters_.add_hub_area(name); }
    void ignore_all_areas() { ignore_all_areas_ = true; }
    void hub_all_areas() { hub_all_areas_ = true; }
    /// Empties the three filter sets and clears the two all-flags.
    void clear_filters();

    void add_stat_file(std::string name, std::uint64_t line = 0) {
        stat_files_.push_front(NameItem{std::move(name), line});
    }
    void set_added_node(const NodeAddress& address) { added_node_ = address; }

    /// The statistics files, the last named first.
    const std::forward_list<NameItem>& stat_files() const { return stat_files_; }
    /// Zone 0 means no node is added.
    const NodeAddress& added_node() const { return added_node_; }

    bool is_area_ignored(std::string_view area_name) const;
    bool is_hub_area(std::string_view area_name) const;
    bool is_node_ignored(const NodeAddress& address) const {
        return filters_.node_ignored(address);
    }
    /// False on most hubs, which then ask nothing per node record.
    bool any_ignored_node() const { return filters_.any_ignored_node(); }

  private:
    bool ignore_all_areas_ = false;
    bool hub_all_areas_ = false;
    FilterSets filters_;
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
    bool reported_as_misread = false;  ///< already reported as an address it did not mean
};

/// The keyword whose entries `list` holds: "ignorenode", "ignorearea" or "hubarea".
const char* filter_keyword(WrittenFilter::List list);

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

/// Reads configuration text from `source`, an open file or bytes in memory:
/// pieces, keywords, echoes and the final check that a statistics file was
/// named. Used by read_settings.
SettingsStatus read_setting_stream(ByteSource& source, Settings& settings,
                                   SettingsReading& reading);

/// What separates the tokens of a configuration line.
inline constexpr std::string_view setting_separators = " \t\n\r,";

/// Interprets one piece of at most 119 characters.
void handle_setting_piece(std::string_view piece, Settings& settings, SettingsReading& reading);

}  // namespace tarnwick
