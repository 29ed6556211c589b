#include "driver/check_run.hpp"

#include <cerrno>
#include <vector>

#include "config/settings.hpp"
#include "driver/stat_check.hpp"
#include "driver/stat_file_findings.hpp"
#include "tool/ascii_case.hpp"
#include "tool/open_for_reading.hpp"

namespace tarnwick {
namespace {

// Reads every statistics file in the order the configuration names them.
SeenInStatFiles check_stat_files(const Settings& settings, const std::string& config_name,
                                 Diagnostics& diagnostics) {
    SeenInStatFiles seen;
    ReadBuffer buffer;
    for (const NameItem* item : stat_files_as_named(settings)) {
        const FileHandle file = open_for_reading(item->name.c_str());
        if (!file) {
            diagnostics.report(unopenable_stat_file(*item, config_name, errno));
            continue;
        }
        ByteSource source(file.get(), buffer);
        check_stat_file(item->name, source, seen, diagnostics);
    }
    return seen;
}

bool matches_something(const WrittenFilter& filter, const SeenInStatFiles& seen) {
    if (filter.list == WrittenFilter::List::ignored_node) {
        return seen.nodes.contains(address_key(filter.address));
    }
    return seen.areas.contains(folded_ascii(filter.text));
}

// A filter that matches nothing is most often a typo.
void report_unmatched_filters(const SettingsReading& reading, const SeenInStatFiles& seen) {
    for (const WrittenFilter& filter : reading.filters) {
        if (filter.found_wrong || matches_something(filter, seen)) continue;
        const bool node = filter.list == WrittenFilter::List::ignored_node;
        const char* keyword = node                                           ? "ignorenode"
                              : filter.list == WrittenFilter::List::hub_area ? "hubarea"
                                                                             : "ignorearea";
        reading.diagnostics.report({reading.file_name,
                                    filter.line,
                                    Severity::warning,
                                    "filter-matches-nothing",
                                    std::string(keyword) + " '" + filter.text + "' matches no " +
                                        (node ? "node record" : "area") +
                                        " in the statistics files read",
                                    {}});
    }
}

}  // namespace

int run_check(const char* config_name, std::FILE* console) {
    const Console silent(console, true);
    Diagnostics diagnostics(console);
    SettingsReading reading(silent, diagnostics);
    Settings settings;
    if (read_settings(config_name, settings, reading) == SettingsStatus::ok) {
        report_repeated_stat_files(settings, reading.file_name, diagnostics);
        const SeenInStatFiles seen = check_stat_files(settings, reading.file_name, diagnostics);
        report_unmatched_filters(reading, seen);
    }
    diagnostics.write_summary(reading.file_name);
    return diagnostics.any() ? 1 : 0;
}

}  // namespace tarnwick
