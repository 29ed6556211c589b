#include "driver/check_run.hpp"

#include <cerrno>
#include <vector>

#include "config/settings.hpp"
#include "driver/payer_watch.hpp"
#include "driver/run_findings.hpp"
#include "driver/stat_check.hpp"
#include "driver/stat_file_findings.hpp"
#include "intake/stat_file.hpp"
#include "report/report_model.hpp"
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
        reading.diagnostics.report(unmatched_filter(reading, filter));
    }
}

// The bill's findings need the report's own figures: the files are read into
// the tables as the report reads them, and the report is computed unwritten.
void check_bill(const BillOptions& bill, const Settings& settings, const std::string& config_name,
                Diagnostics& diagnostics) {
    if (!bill.asked) return;
    TrafficTables tables;
    StatFileOutcomes outcomes;
    ReadBuffer buffer;
    for (const NameItem& item : settings.stat_files()) {
        const FileHandle file = open_for_reading(item.name.c_str());
        if (!file) continue;
        ByteSource source(file.get(), buffer);
        const WalkOutcome read = read_stat_file(source, tables, settings);
        outcomes.push_back({item.name, true, read.whole, read.stopped_at});
    }
    PayerWatch watched(nullptr, bill.request.excluded);
    compute_report(tables, settings, outcomes, watched, &bill.request);
    report_bill_findings(watched, config_name, diagnostics);
}

}  // namespace

int run_check(const CommandLine& command_line, std::FILE* console) {
    const Console silent(console, true);
    Diagnostics diagnostics(console);
    report_ignored_arguments(command_line, diagnostics);
    SettingsReading reading(silent, diagnostics);
    Settings settings;
    if (read_settings(command_line.config_name, settings, reading) == SettingsStatus::ok) {
        report_repeated_stat_files(settings, reading.file_name, diagnostics);
        const SeenInStatFiles seen = check_stat_files(settings, reading.file_name, diagnostics);
        report_unmatched_filters(reading, seen);
        check_bill(command_line.bill, settings, reading.file_name, diagnostics);
    }
    diagnostics.write_summary(reading.file_name);
    return diagnostics.any() ? 1 : 0;
}

}  // namespace tarnwick
