/*
 * Runs the pass from the configured file names to the computed report. read_and_compute fills one
 * TrafficTables from the files, then compute_read_report checks the filters, computes the report
 * into the sink and reports its doubts. Problems go to the diagnostics and the pass carries on, so
 * one bad file does not stop the rest. The tables and outcomes are handed back in the summary.
 */
#include "pass/report_pass.hpp"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "config/stat_file_names.hpp"
#include "format/byte_source.hpp"
#include "intake/stat_file.hpp"
#include "intake/traffic_tables.hpp"
#include "pass/pass_findings.hpp"
#include "pass/stat_file_findings.hpp"
#include "report/report_model.hpp"
#include "tool/open_for_reading.hpp"

namespace tarnwick {
namespace {

// Each file into the tables, in `order`.
StatFileOutcomes read_stat_files(const Settings& settings, TrafficTables& tables,
                                 SettingsReading& reading, FileOrder order) {
    StatFileOutcomes outcomes;
    ReadBuffer buffer;  // one for every file: most files are small, the buffer is not
    std::vector<const NameItem*> files = stat_files_as_named(settings);
    // With files A, B and C named in that order, a report reads C, B, A and a check A, B, C. The
    // outcomes follow the order of reading.
    if (order == FileOrder::report) std::ranges::reverse(files);
    for (const NameItem* named : files) {
        const NameItem& item = *named;
        const char* name = item.name.c_str();
        const FileHandle file = open_for_reading(name);
        if (!file) {
            // errno is taken straight after the failed open, before another call can change it.
            // The file still gets an outcome, so the list has an entry for each name.
            reading.diagnostics.report(unopenable_stat_file(item, reading.file_name, errno));
            outcomes.push_back(StatFileOutcome::not_opened(item.name));
            continue;
        }
        reading.console.note(" - Reading:  %s\n\r", name);
        // Declared after `file`, so it is destroyed before the handle it reads from is closed. It
        // also borrows the shared buffer, so one source must be done before the next is made.
        ByteSource source(file.get(), buffer, name);
        outcomes.push_back(
            read_opened_stat_file(item.name, source, tables, settings, reading.diagnostics));
    }
    return outcomes;
}

}  // namespace

StatFileOutcome read_opened_stat_file(const std::string& name, ByteSource& source,
                                      TrafficTables& tables, const Settings& settings,
                                      Diagnostics& diagnostics) {
    const WalkOutcome read = read_stat_file(source, tables, settings);
    if (read.damage) diagnostics.report(stat_file_cut(name, *read.damage));
    // A file that could not be read has said so: its areas are not missing.
    const bool read_failed = read.damage && read.damage->kind == StatDamage::Kind::read_error;
    // A file cut before its first area block gets two findings, the cut and the lack of areas; a
    // read error gets just the first.
    if (read.area_blocks == 0 && !read_failed) diagnostics.report(stat_file_without_areas(name));
    return StatFileOutcome::read(name, read.damage);
}

void compute_read_report(const TrafficTables& tables, const Settings& settings,
                         const StatFileOutcomes& stat_files, const SettingsReading& reading,
                         const BillRequest* bill, ReportSink& sink) {
    // Needs the tables alone, so it can run before the report is computed; report_doubts must wait
    // for what compute_report returns.
    report_unmatched_filters(reading, tables);
    const ReportDoubts doubts = compute_report(tables, settings, stat_files, sink, bill);
    report_doubts(doubts, tables, reading.file_name, reading.diagnostics);
}

PassSummary read_and_compute(const Settings& settings, SettingsReading& reading,
                             const BillRequest* bill, ReportSink& sink, FileOrder order) {
    auto tables = std::make_unique<TrafficTables>();
    StatFileOutcomes stat_files = read_stat_files(settings, *tables, reading, order);
    compute_read_report(*tables, settings, stat_files, reading, bill, sink);
    const auto opened = std::ranges::count_if(
        stat_files, [](const StatFileOutcome& file) { return file.opened(); });
    // The opened files are counted above, before the outcomes are moved out.
    return {static_cast<std::size_t>(opened), std::move(tables), std::move(stat_files)};
}

}  // namespace tarnwick
