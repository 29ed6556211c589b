/*
 * Records a run's figures in a history, prints a recorded period again, and tests a history for
 * --check. In a recording run, keeping() puts a collecting sink in front of the report,
 * post_choice() may look the period up before a packet goes out, and record() writes the period at
 * the end. The last two share open(), which leaves the open file, the label and any earlier record
 * of the period in members for the next call. keeping() must come before record(), which reads the
 * figures it collected.
 */
#include "driver/history_run.hpp"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "history/period_label.hpp"
#include "render/renderer.hpp"
#include "report/report_model.hpp"
#include "tool/output_check.hpp"
#include "tool/single_quoted.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

std::int64_t seconds_now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The modification time of the newest statistics file that was opened.
std::optional<std::int64_t> newest_stat_file_time(std::span<const StatFileOutcome> files) {
    std::optional<std::int64_t> newest;
    for (const StatFileOutcome& file : files) {
        // With an error_code, a file that has gone since it was read does not throw but is passed
        // over. When no file is left, the result is empty and the period cannot be dated from the
        // files.
        std::error_code error;
        const auto written = std::filesystem::last_write_time(file.name(), error);
        if (!file.opened() || error) continue;
        const std::int64_t seconds =
            std::chrono::duration_cast<std::chrono::seconds>(
                std::chrono::file_clock::to_sys(written).time_since_epoch())
                .count();
        if (!newest || seconds > *newest) newest = seconds;
    }
    return newest;
}

std::string already_recorded(const PeriodStamp& stamp, const std::string& path) {
    return "it is in " + single_quoted(path) + " already, recorded at " + stamp.recorded_at +
           " (--replace records it anew)";
}

}  // namespace

bool shows_change(ReportFormat format) {
    return format == ReportFormat::json || format == ReportFormat::html;
}

// In JSON and HTML the figures pass through `kept_`, then `compared_`, then `report`, so
// `compared_` has to exist before `kept_` is made to refer to it. The callback holds `this`: the
// object must stay where it is while the report runs.
ReportSink& HistoryRecording::keeping(ReportSink& report) {
    if (!shows_change(line_.format)) return kept_.emplace(report);
    compared_.emplace(report,
                      [this](const ReportOpening& opening) { return previous_period(opening); });
    return kept_.emplace(*compared_);
}

void HistoryRecording::name_period(std::span<const StatFileOutcome> stat_files) {
    // Both previous_period() and open() come here, and the flag makes them work with one label
    // even if a file's time changes in between. The label cannot serve as the flag, since it stays
    // empty when no file gives a time.
    if (named_) return;
    named_ = true;
    // Looked up even when --period names the period, because record() stores this time too.
    newest_ = newest_stat_file_time(stat_files);
    if (line_.history.period) {
        label_ = *line_.history.period;
    } else if (newest_) {
        label_ = iso_week_label(*newest_);
    }
}

// Read before the period is recorded, in a connection of its own that
// writes nothing: a history not made yet, or one that cannot be read, has
// no period before, and its recording says why.
std::optional<PastPeriod> HistoryRecording::previous_period(const ReportOpening& opening) {
    name_period(opening.stat_files);
    if (label_.empty()) return std::nullopt;
    HistoryFile file(*line_.history.file, HistoryAccess{false});
    return file.period_before(label_);
}

std::optional<std::string> HistoryRecording::open(const PassSummary& pass) {
    // A later call asks just whether the file is still usable. It does not repeat the refusal of
    // an unnamed or already recorded period, so after PostChoice::stop the run must not go on to
    // record().
    if (file_) {
        if (file_->usable()) return std::nullopt;
        return file_->problem() + "; the history is as it was";
    }
    const HistoryOptions& options = line_.history;
    name_period(pass.stat_files);
    file_.emplace(*options.file, HistoryAccess{true});
    const auto file_problem = [this] { return file_->problem() + "; the history is as it was"; };
    if (label_.empty()) {
        return "no statistics file was read to date the period (--period names it)";
    }
    // The write lock is taken before the period is looked up, so no other run can record the same
    // period between find() and record().
    if (!file_->begin()) return file_problem();
    found_ = file_->find(label_);
    // An empty `found_` could also come from a lookup that failed, so the file is asked again
    // before the period is taken as new.
    if (!file_->usable()) return file_problem();
    if (found_ && !options.replace) return already_recorded(*found_, file_->path());
    return std::nullopt;
}

PostChoice HistoryRecording::post_choice(const PassSummary& pass, const Console& console) {
    if (const auto why = open(pass)) {
        console.problem("tarnwick: no packet written, %s not recorded: %s\n",
                        period_named().c_str(), why->c_str());
        return PostChoice::stop;
    }
    // open() has refused a recorded period without --replace, so an entry found here is about to
    // be replaced. Its packet is not sent twice unless --repost asks for it, but unlike `stop`,
    // `skip` leaves the recording to go ahead.
    if (found_ && found_->packet && !line_.history.repost) {
        console.problem(
            "tarnwick: no packet written: period %s was posted in %s at %s"
            " (--repost posts it again)\n",
            label_.c_str(), found_->packet->name.c_str(), found_->packet->written_at.c_str());
        return PostChoice::skip;
    }
    return PostChoice::post;
}

bool HistoryRecording::record(const PassSummary& pass, const Settings& settings,
                              const SettingsReading& reading, const PostedPacket* packet,
                              const Console& console) {
    if (const auto why = open(pass)) {
        console.problem("tarnwick: %s not recorded: %s\n", period_named().c_str(), why->c_str());
        return false;
    }
    PeriodRecord period;
    period.label = label_;
    period.recorded_at = utc_timestamp(seconds_now());
    period.version = program_version;
    period.newest_stat_file_time = newest_;
    period.config_name = reading.file_name;
    period.options = {line_.mark_passthru, line_.charset, line_.title};
    // The tables and the settings are borrowed by pointer, so both must live until file_->record()
    // is done.
    period.tables = pass.tables.get();
    period.settings = &settings;
    period.filters = reading.filters;
    period.stat_files = pass.stat_files;
    period.node_totals = kept_->node_totals();
    period.bill = kept_->bill();
    period.packet = packet;
    // The earlier entry goes along when --replace let one through; null marks a period that is new
    // to the history.
    if (!file_->record(period, found_ ? &*found_ : nullptr)) {
        // A packet out is out: the operator must know it is in no record.
        const std::string posted = packet ? ", without the packet " + packet->name : "";
        console.problem("tarnwick: period %s not recorded: %s; the history is as it was%s\n",
                        label_.c_str(), file_->problem().c_str(), posted.c_str());
        return false;
    }
    console.note("Recorded period %s in %s\n", label_.c_str(), file_->path().c_str());
    return true;
}

void HistoryRecording::decline_doubtful(const Console& console) const {
    console.problem("tarnwick: nothing recorded in %s: --strict found the report in doubt\n",
                    single_quoted(*line_.history.file).c_str());
}

void check_history(const std::string& path, Diagnostics& diagnostics) {
    std::error_code error;
    // An empty file passes like a missing one, as SQLite takes it for a database with nothing in
    // it yet. Any other error in reading the size falls through, and opening the file decides.
    if (std::filesystem::file_size(path, error) == 0 && !error) return;
    if (error == std::errc::no_such_file_or_directory) return;
    const HistoryFile file(path, HistoryAccess{false});
    if (file.usable()) return;
    // A recording would end with status 1 for it, as the check does.
    diagnostics.report(Finding::error(path, 0, FindingKind::history_unusable,
                                      "the history cannot be used: " + file.reason())
                           .ending_the_run());
}

int run_reprint(const CommandLine& line, std::FILE* out, const Console& console) {
    HistoryFile file(*line.history.file, HistoryAccess{false});
    std::optional<RecordedPeriod> period = file.read(*line.history.reprint);
    if (!period) {
        console.problem("tarnwick: cannot reprint period %s: %s\n", line.history.reprint->c_str(),
                        file.problem().c_str());
        return 1;
    }
    // The report's options as recorded, unless given again.
    const ReportOptions& recorded = period->options;
    // The command line can add to the recorded options but not take from them: a recorded "/f"
    // stays on, and an empty --title brings back the recorded title. The charset needs its own
    // flag, because its default looks like a choice.
    const auto report =
        make_renderer(line.format, out, line.mark_passthru || recorded.mark_passthru,
                      line.charset_given ? line.charset : recorded.charset,
                      line.title.empty() ? recorded.title : line.title);
    // A --bill given now replaces the recorded bill; with neither, the null pointer leaves the
    // report without one.
    const BillRequest* bill = line.bill.asked ? &line.bill.request
                              : period->bill  ? &*period->bill
                                              : nullptr;
    // The changes since the period recorded before it, as the run that
    // recorded it showed them.
    std::optional<ChangeSince> compared;
    if (shows_change(line.format)) {
        // The callback refers to `file` and `period` in this function, so both have to outlive
        // compute_report().
        compared.emplace(
            *report, [&](const ReportOpening&) { return file.period_before(period->stamp.label); });
    }
    report->start();
    compute_report(*period->tables, period->settings, period->stat_files,
                   compared ? static_cast<ReportSink&>(*compared) : *report, bill);
    // Buffered output can fail as late as its last flush, so success is not reported until the
    // stream has been checked.
    if (!output_arrived(out)) {
        console.problem(" ! Error writing report to standard output!\n\r");
        return 1;
    }
    console.note("Reprinted period %s of %s, recorded at %s by Tarnwick %s\n",
                 period->stamp.label.c_str(), file.path().c_str(),
                 period->stamp.recorded_at.c_str(), period->version.c_str());
    return 0;
}

}  // namespace tarnwick
