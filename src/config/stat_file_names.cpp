#include "config/stat_file_names.hpp"

#include <algorithm>
#include <optional>
#include <unordered_map>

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

}  // namespace

std::vector<const NameItem*> stat_files_as_named(const Settings& settings) {
    std::vector<const NameItem*> named;
    for (const NameItem& item : settings.stat_files()) named.push_back(&item);
    std::reverse(named.begin(), named.end());
    return named;
}

void report_repeated_stat_files(const Settings& settings, const std::string& config_name,
                                Diagnostics& diagnostics) {
    // The later naming is the repeat.
    FirstNamings first;
    for (const NameItem* item : stat_files_as_named(settings)) {
        const NameItem* const earlier = first.earlier(*item);
        if (earlier == item) continue;
        diagnostics.report(Finding::error(
            config_name, item->line, FindingKind::stat_file_repeated,
            "statistics file " + single_quoted(item->name) + " is named again (line " +
                std::to_string(earlier->line) + " named it as " + single_quoted(earlier->name) +
                "): its counts would be read twice"));
    }
}

}  // namespace tarnwick
