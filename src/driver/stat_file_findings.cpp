#include "driver/stat_file_findings.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tarnwick {
namespace {

bool same_file(const std::string& a, const std::string& b) {
    std::error_code error;
    return a == b || std::filesystem::equivalent(a, b, error);
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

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
           quoted(beside.generic_string()) + " exists)";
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
    return {config_name,
            file.line,
            Severity::error,
            "cannot-open-stat-file",
            "cannot open statistics file " + quoted(file.name) + ": " + reason +
                beside_the_configuration(file.name, config_name),
            formatted(" ! Unable to open statistics file (%s) for read!\n\r", file.name.c_str())};
}

Finding stat_file_cut(const std::string& name, const WalkOutcome& outcome) {
    const std::string where = std::to_string(outcome.stopped_at);
    if (outcome.read_error != 0) {
        return {name,
                0,
                Severity::error,
                "stat-file-read-error",
                "not read whole: reading failed at byte " + where + ": " +
                    std::strerror(outcome.read_error),
                {}};
    }
    return {name,
            0,
            Severity::error,
            "stat-file-cut",
            "not read whole: reading stopped at byte " + where,
            {}};
}

void report_repeated_stat_files(const Settings& settings, const std::string& config_name,
                                Diagnostics& diagnostics) {
    // The later naming is the repeat.
    const std::vector<const NameItem*> named = stat_files_as_named(settings);
    for (std::size_t i = 0; i < named.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (!same_file(named[j]->name, named[i]->name)) continue;
            diagnostics.report({config_name,
                                named[i]->line,
                                Severity::error,
                                "stat-file-repeated",
                                "statistics file " + quoted(named[i]->name) +
                                    " is named again (line " + std::to_string(named[j]->line) +
                                    " named it as " + quoted(named[j]->name) +
                                    "): its counts would be read twice",
                                {}});
            break;
        }
    }
}

}  // namespace tarnwick
