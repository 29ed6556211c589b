#include "driver/run.hpp"

#include <new>
#include <optional>
#include <string>

#include "config/settings.hpp"
#include "config/stat_file_names.hpp"
#include "driver/change_directories.hpp"
#include "driver/check_run.hpp"
#include "driver/command_line.hpp"
#include "driver/history_run.hpp"
#include "driver/packet_post.hpp"
#include "driver/run_findings.hpp"
#include "driver/sysop_names.hpp"
#include "driver/trend_run.hpp"
#include "driver/usage.hpp"
#include "pass/report_pass.hpp"
#include "render/renderer.hpp"
#include "tool/console.hpp"
#include "tool/help_version.hpp"
#include "tool/output_check.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

constexpr int exit_ok = 0;
constexpr int exit_failure = 1;
constexpr int exit_doubtful = 2;  // --strict: a report written, but not to be trusted

int answer(Request request, std::FILE* out, std::FILE* console) {
    return answer_request(request == Request::help ? usage_text() : version_text(), out, console,
                          " ! Error writing to standard output!\n\r");
}

// In the manner of GNU tools: what was wrong, and where to read more.
int complain_about_options(const std::string& problem, std::FILE* console) {
    std::fprintf(console, "tarnwick: %s\n", problem.c_str());
    std::fputs("Try 'tarnwick --help' for more information.\n", console);
    return exit_failure;
}

// A post cannot be taken back: nothing goes out from a run that --strict
// doubts, nor a report made of no statistics file at all.
int post_unless_doubtful(PacketPost& post, bool doubtful, const PassSummary& pass,
                         const Console& console) {
    if (doubtful) {
        console.problem("tarnwick: no packet written: --strict found the report in doubt\n");
        return exit_doubtful;
    }
    if (pass.stat_files_opened == 0) {
        console.problem("tarnwick: no packet written: no statistics file could be read\n");
        return exit_failure;
    }
    return post.finish(console) ? exit_ok : exit_failure;
}

// With --strict, each error is written in the GNU form as well: it is what
// makes the status 2, and cron mails what is written, not the status.
// `post`, with --packet, takes the report instead of standard output.
int run_report(const CommandLine& command_line, std::FILE* out, const Console& console,
               PacketPost* post) {
    Diagnostics diagnostics(console, command_line.strict ? Diagnostics::Form::console_and_errors
                                                         : Diagnostics::Form::console);
    report_ignored_arguments(command_line, diagnostics);
    SettingsReading reading(console, diagnostics);
    Settings settings;
    if (read_settings(command_line.config_name, settings, reading) != SettingsStatus::ok) {
        return exit_failure;
    }
    if (command_line.strict) report_repeated_stat_files(settings, reading.file_name, diagnostics);
    if (post) post->address_bills(read_sysop_names(command_line.post.nodelists, diagnostics));

    const auto report = post ? post->text_renderer(command_line.mark_passthru)
                             : make_renderer(command_line.format, out, command_line.mark_passthru,
                                             command_line.charset, command_line.title);
    report->start();
    console.note("\r\n");

    std::optional<HistoryRecording> history;
    if (command_line.history.file) history.emplace(command_line);
    ReportSink& sink = post ? post->keeping_bill(*report) : *report;
    const PassSummary pass = read_and_compute(settings, reading, command_line.bill.requested(),
                                              history ? history->keeping(sink) : sink);

    if (!output_arrived(out)) {
        console.problem(" ! Error writing report to standard output!\n\r");
        return exit_failure;
    }
    const bool doubtful = command_line.strict && diagnostics.errors() != 0;
    if (history && doubtful) history->decline_doubtful(console);
    if (post) {
        const PostChoice choice =
            history && !doubtful ? history->post_choice(pass, console) : PostChoice::post;
        if (choice == PostChoice::stop) return exit_failure;
        if (choice == PostChoice::post) {
            if (const int status = post_unless_doubtful(*post, doubtful, pass, console);
                status != exit_ok) {
                return status;
            }
        }
    }
    // After the report, so that nothing about the history can cost it.
    if (history && !doubtful &&
        !history->record(pass, settings, reading, post ? post->posted() : nullptr, console)) {
        return exit_failure;
    }
    console.note("\r\n + Tarnwick v%s, End.\r\n", program_version);
    return doubtful ? exit_doubtful : exit_ok;
}

int run_unguarded(std::span<const char* const> args, std::FILE* out, std::FILE* console_stream) {
    const CommandLine command_line = parse_command_line(args);
    switch (command_line.request) {
        case Request::bad_option:
            return complain_about_options(command_line.problem, console_stream);
        case Request::help:
        case Request::version:
            return answer(command_line.request, out, console_stream);
        case Request::report:
            break;
    }
    const Console console(console_stream, command_line.quiet);
    // Before anything is opened, --check included.
    if (!change_directories(command_line.directories, console)) return exit_failure;
    std::optional<PacketPost> post;
    if (command_line.post.folder) {
        // Made now, so that a folder that cannot take the packet stops the
        // run before anything is written; --check checks it too.
        post.emplace(command_line.post, command_line.charset, command_line.title);
        if (!post->problem().empty()) {
            std::fprintf(console_stream, "tarnwick: %s\n", post->problem().c_str());
            return exit_failure;
        }
        if (const std::string problem = nodelist_problem(command_line.post.nodelists);
            !problem.empty()) {
            std::fprintf(console_stream, "tarnwick: %s\n", problem.c_str());
            return exit_failure;
        }
    }
    if (command_line.check) return run_check(command_line, console_stream);
    if (command_line.history.reprint) return run_reprint(command_line, out, console);
    if (command_line.history.trend) return run_trend(command_line, out, console);
    return run_report(command_line, out, console, post ? &*post : nullptr);
}

}  // namespace

int out_of_memory(std::FILE* console) {
    std::fputs("   Ran out of memory!\n\r", console);
    return exit_failure;
}

int run(std::span<const char* const> args, std::FILE* out, std::FILE* console) {
    try {
        return run_unguarded(args, out, console);
    } catch (const std::bad_alloc&) {
        return out_of_memory(console);
    }
}

}  // namespace tarnwick
