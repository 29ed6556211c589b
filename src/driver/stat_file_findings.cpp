#include "driver/stat_file_findings.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "tool/file_identity.hpp"
#include "tool/keyed_hash.hpp"
#include "tool/single_quoted.hpp"

namespace tarnwick {
namespace {

// The first naming of each file: by its identity where the system tells it,
// by the text of the name where it does not (a file that is missing). One
// look at each name, so that a long list costs no more than it is long.
class FirstNamings {
  public:
    /// The earlier naming of the file `item` names, or null when this is the first.
    const NameItem* earlier(const NameItem& item) {
        if (const std::optional<FileIdentity> identity = file_identity(item.name.c_str())) {
            return by_identity_.try_emplace(*identity, &item).first->second;
        }
        return by_text_.try_emplace(item.name, &item).first->second;
    }

  private:
    struct Hash {
        KeyedHash keyed;
        std::size_t operator()(const std::string& text) const { return keyed(text); }
        std::size_t operator()(const FileIdentity& identity) const {
            return keyed(identity.device ^ keyed(identity.number));
        }
    };
    // Names are the configuration's, which anyone may write: hashed under a key.
    const Hash hash_{KeyedHash(HashKey::random())};
    std::unordered_map<FileIdentity, const NameItem*, Hash> by_identity_{0, hash_};
    std::unordered_map<std::string, const NameItem*, Hash> by_text_{0, hash_};
};

// A relative name is taken from the current folder; a cron job starts
// elsewhere than the folder of the configuration, where the file may lie.
std::string beside_the_configuration(const std::string& name, const std::string& config_name) {
    const std::filesystem::path path(name);
    const std::filesystem::path folder = std::filesystem::path(config_name).parent_path();
    if (path.is_absolute() || folder.empty()) return {};
    const std::filesystem::path beside = folder / path;
    std::error_code error;
    if (!std::filesystem::exists(beside, error)) return {};
    // With '/' on every system, as the names in configurations are written.
    return " (names are taken from the current folder, not the configuration's: " +
           single_quoted(beside.generic_string()) + " exists)";
}

}  // namespace

std::vector<const NameItem*> stat_files_as_named(const Settings& settings) {
    std::vector<const NameItem*> named;
    for (const NameItem& item : settings.stat_files()) named.push_back(&item);
    std::reverse(named.begin(), named.end());
    return named;
}

Finding unopenable_stat_file(const NameItem& file, const std::string& config_name, int error) {
    const std::string reason = std::strerror(error);
    return Finding::error(config_name, file.line, "cannot-open-stat-file",
                          "cannot open statistics file " + single_quoted(file.name) + ": " +
                              reason + beside_the_configuration(file.name, config_name))
        .with_console_line(
            formatted(" ! Unable to open statistics file (%s) for read!\n\r", file.name.c_str()));
}

namespace {

// Read to its end, so nothing was lost where reading stopped: what was read
// is simply not to be trusted.
Finding stat_file_changed(const std::string& name, const StatDamage& damage) {
    return Finding::error(name, 0, "stat-file-changed",
                          "at byte " + std::to_string(damage.offset) + ": " + describe(damage) +
                              "; the counts read may be incomplete or mix two versions of it");
}

}  // namespace

Finding stat_file_cut(const std::string& name, const StatDamage& damage) {
    if (damage.kind == StatDamage::Kind::changed) return stat_file_changed(name, damage);
    std::string message = "at byte " + std::to_string(damage.offset) + ": " + describe(damage) +
                          "; reading stopped there";
    if (damage.piece == RecordPiece::node_record) {
        message += ", and the block's remaining node records and its added-node credit are lost";
    }
    const bool failed = damage.kind == StatDamage::Kind::read_error;
    return Finding::error(name, 0, failed ? "stat-file-read-error" : "stat-file-cut", message);
}

Finding stat_file_without_areas(const std::string& name) {
    return Finding::error(name, 0, "no-area-block",
                          "holds no area block: is it a statistics file?");
}

void report_repeated_stat_files(const Settings& settings, const std::string& config_name,
                                Diagnostics& diagnostics) {
    // The later naming is the repeat.
    FirstNamings first;
    for (const NameItem* item : stat_files_as_named(settings)) {
        const NameItem* const earlier = first.earlier(*item);
        if (earlier == item) continue;
        diagnostics.report(Finding::error(
            config_name, item->line, "stat-file-repeated",
            "statistics file " + single_quoted(item->name) + " is named again (line " +
                std::to_string(earlier->line) + " named it as " + single_quoted(earlier->name) +
                "): its counts would be read twice"));
    }
}

}  // namespace tarnwick
