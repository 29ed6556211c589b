#include "driver/check_run.hpp"

#include "config/settings.hpp"
#include "driver/report_pass.hpp"
#include "driver/run_findings.hpp"
#include "driver/stat_file_findings.hpp"
#include "report/report_sink.hpp"

namespace tarnwick {

int run_check(const CommandLine& command_line, std::FILE* console) {
    const Console silent(console, true);
    Diagnostics diagnostics(silent, Diagnostics::Form::gnu);
    report_ignored_arguments(command_line, diagnostics);
    SettingsReading reading(silent, diagnostics);
    Settings settings;
    if (read_settings(command_line.config_name, settings, reading) == SettingsStatus::ok) {
        report_repeated_stat_files(settings, reading.file_name, diagnostics);
        NoReport no_report;
        read_and_compute(settings, reading, command_line.bill, no_report, FileOrder::as_named);
    }
    // With --quiet a clean check is silent, for a cron pre-check that mails
    // only what needs attention; status 0 says it.
    if (!command_line.quiet || diagnostics.any()) diagnostics.write_summary(reading.file_name);
    return diagnostics.any() ? 1 : 0;
}

}  // namespace tarnwick
