#include "driver/check_run.hpp"

#include "config/settings.hpp"
#include "config/stat_file_names.hpp"
#include "driver/history_run.hpp"
#include "driver/run_findings.hpp"
#include "driver/sysop_names.hpp"
#include "pass/report_pass.hpp"
#include "report/report_sink.hpp"

namespace tarnwick {
namespace {

// Writes nothing, as NoReport, but checks that each payer's bill has a
// sysop to go to.
class PayerCheck final : public NoReport {
  public:
    PayerCheck(const std::vector<std::string>& nodelists, Diagnostics& diagnostics)
        : nodelists_(nodelists),
          diagnostics_(diagnostics),
          names_(read_sysop_names(nodelists, diagnostics)) {}

    void bill(const BillFigures& bill) override {
        report_unlisted_payers(bill.payers, names_, nodelists_, diagnostics_);
    }

  private:
    const std::vector<std::string>& nodelists_;
    Diagnostics& diagnostics_;
    SysopNames names_;
};

}  // namespace

int run_check(const CommandLine& command_line, std::FILE* console) {
    const Console silent(console, true);
    Diagnostics diagnostics(silent, Diagnostics::Form::gnu);
    report_ignored_arguments(command_line, diagnostics);
    SettingsReading reading(silent, diagnostics);
    Settings settings;
    if (read_settings(command_line.config_name, settings, reading) == SettingsStatus::ok) {
        report_repeated_stat_files(settings, reading.file_name, diagnostics);
        PayerCheck no_report(command_line.post.nodelists, diagnostics);
        read_and_compute(settings, reading, command_line.bill.requested(), no_report,
                         FileOrder::as_named);
    }
    if (command_line.history.file) check_history(*command_line.history.file, diagnostics);
    // With --quiet a clean check is silent, for a cron pre-check that mails
    // only what needs attention; status 0 says it.
    if (!command_line.quiet || diagnostics.any()) diagnostics.write_summary(reading.file_name);
    return diagnostics.any() ? 1 : 0;
}

}  // namespace tarnwick
