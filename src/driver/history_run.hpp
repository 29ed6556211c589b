#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "config/settings.hpp"
#include "driver/command_line.hpp"
#include "history/history_file.hpp"
#include "history/kept_figures.hpp"
#include "pass/report_pass.hpp"
#include "report/change_since.hpp"
#include "report/report_sink.hpp"
#include "tool/console.hpp"

namespace tarnwick {

/// What a post does when the run keeps a history.
enum class PostChoice {
    post,  ///< the period was not posted before, or --repost posts it again
    skip,  ///< it was posted before: --replace records it anew, keeping that packet
    stop,  ///< nothing is posted nor recorded: the console says why
};

/// A report run's history (--history): keeps the figures it records as the
/// report passes, looks the period up before a post, and records the period
/// once the report is written. The history's own file is written only then,
/// so that nothing about it can cost the report; a JSON or HTML report reads
/// it before, for the change since the period before, and goes without
/// when it cannot.
class HistoryRecording {
  public:
    explicit HistoryRecording(const CommandLine& line) : line_(line) {}

    /// A sink that hands everything on to `report` and keeps what is
    /// recorded; in JSON and HTML with the change since the period before.
    ReportSink& keeping(ReportSink& report);

    /// Before the report is posted: opens the history, takes its write lock
    /// and looks the period up.
    PostChoice post_choice(const PassSummary& pass, const Console& console);

    /// Records the period, with `packet` when the report was posted in one.
    /// False, with the reason on the console, when it was not recorded.
    bool record(const PassSummary& pass, const Settings& settings, const SettingsReading& reading,
                const PostedPacket* packet, const Console& console);

    /// Says on the console that a run --strict doubts records nothing.
    void decline_doubtful(const Console& console) const;

  private:
    /// Names the period, once the statistics files are read.
    void name_period(std::span<const StatFileOutcome> stat_files);
    /// The figures of the period before this one, from a history that can be read.
    std::optional<PastPeriod> previous_period(const ReportOpening& opening);
    /// Opens the file and finds the period; the reason it cannot, or nothing.
    std::optional<std::string> open(const PassSummary& pass);
    /// "period 2026-W51", or "the period" before it has a name.
    std::string period_named() const { return label_.empty() ? "the period" : "period " + label_; }

    const CommandLine& line_;
    std::optional<ChangeSince> compared_;
    std::optional<KeptFigures> kept_;
    bool named_ = false;
    std::optional<std::int64_t> newest_;  // the newest statistics file's time
    std::string label_;
    std::optional<HistoryFile> file_;
    std::optional<PeriodStamp> found_;
};

/// For --check: a history file that cannot be opened, is of a newer schema
/// or fails PRAGMA quick_check is an error. One not made yet is not: the
/// first recording makes it.
void check_history(const std::string& path, Diagnostics& diagnostics);

/// Whether a report in `format` shows the change since the period before:
/// JSON and HTML do; the text and the CSV table are as they always were.
bool shows_change(ReportFormat format);

/// The report of a recorded period, --reprint, from the history alone, to
/// `out`. Returns the exit status.
int run_reprint(const CommandLine& line, std::FILE* out, const Console& console);

}  // namespace tarnwick
