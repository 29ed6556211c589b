#include "driver/run.hpp"

#include <new>

#include "config/settings.hpp"
#include "driver/command_line.hpp"
#include "driver/usage.hpp"
#include "intake/stat_file.hpp"
#include "intake/traffic_tables.hpp"
#include "report/render/text_report.hpp"
#include "report/report_model.hpp"
#include "report/totals.hpp"
#include "tool/help_version.hpp"
#include "tool/open_for_reading.hpp"
#include "tool/output_check.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

constexpr int exit_ok = 0;
constexpr int exit_failure = 1;

void read_stat_files(const Settings& settings, TrafficTables& tables, std::FILE* console) {
    for (const NameItem& item : settings.stat_files) {
        const char* name = item.name.c_str();
        const FileHandle file = open_for_reading(name, ReadMode::bytes);
        if (!file) {
            std::fprintf(console, " ! Unable to open statistics file (%s) for read!\n\r", name);
            continue;
        }
        std::fprintf(console, " - Reading:  %s\n\r", name);
        ByteSource source(file.get());
        read_stat_file(source, tables, settings);
    }
}

int answer(ToolRequest request, std::FILE* out, std::FILE* console) {
    return answer_request(request == ToolRequest::help ? usage_text() : version_text(), out,
                          console, " ! Error writing to standard output!\n\r");
}

int run_unguarded(std::span<const char* const> args, std::FILE* out, std::FILE* console) {
    const CommandLine command_line = parse_command_line(args);
    if (command_line.request != ToolRequest::none)
        return answer(command_line.request, out, console);
    Settings settings;
    settings.mark_passthru = command_line.mark_passthru;
    if (read_settings(command_line.config_name, settings, console) != SettingsStatus::ok) {
        return exit_failure;
    }

    TextReport report(out, settings.mark_passthru);
    report.start();
    std::fputs("\r\n", console);

    TrafficTables tables;
    read_stat_files(settings, tables, console);
    const InboundTotals totals = compute_totals(tables, settings);
    compute_report(tables, settings, totals, report);

    if (!check_output(out, console, " ! Error writing report to standard output!\n\r")) {
        return exit_failure;
    }
    std::fprintf(console, "\r\n + Tarnwick v%s, End.\r\n", program_version);
    return exit_ok;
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
