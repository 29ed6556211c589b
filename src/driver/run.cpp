#include "driver/run.hpp"

#include <new>

#include "config/settings.hpp"
#include "driver/command_line.hpp"
#include "driver/usage.hpp"
#include "driver/version.hpp"
#include "intake/open_stat_file.hpp"
#include "intake/stat_file.hpp"
#include "intake/traffic_tables.hpp"
#include "report/flow_report.hpp"
#include "report/totals.hpp"

namespace tarnwick {
namespace {

constexpr int exit_ok = 0;
constexpr int exit_failure = 1;

void read_stat_files(const Settings& settings, TrafficTables& tables, std::FILE* console) {
    ReadBuffer buffer;  // one for every file: most files are small, the buffer is not
    for (const NameItem& item : settings.stat_files) {
        const char* name = item.name.c_str();
        std::FILE* file = open_stat_file(name);
        if (file == nullptr) {
            std::fprintf(console, " ! Unable to open statistics file (%s) for read!\n\r", name);
            continue;
        }
        std::fprintf(console, " - Reading:  %s\n\r", name);
        ByteSource source(file, buffer);
        read_stat_file(source, tables, settings);
        std::fclose(file);
    }
}

// Output that could not be written whole must not end as a success.
bool flush_output(std::FILE* out) { return std::fflush(out) == 0 && std::ferror(out) == 0; }

// --help and --version read nothing; their text must still arrive whole.
int answer_request(Request request, std::FILE* out, std::FILE* console) {
    if (request == Request::help) {
        write_usage(out);
    } else {
        write_version(out);
    }
    if (!flush_output(out)) {
        std::fputs(" ! Error writing to standard output!\n\r", console);
        return exit_failure;
    }
    return exit_ok;
}

int run_unguarded(std::span<const char* const> args, std::FILE* out, std::FILE* console) {
    const CommandLine command_line = parse_command_line(args);
    if (command_line.request != Request::report) {
        return answer_request(command_line.request, out, console);
    }
    Settings settings;
    settings.mark_passthru = command_line.mark_passthru;
    if (read_settings(command_line.config_name, settings, console) != SettingsStatus::ok) {
        return exit_failure;
    }

    std::fprintf(out, "\n * Tarnwick v%s EchoMail Flow Report *\n", program_version);
    std::fputs("\r\n", console);

    TrafficTables tables;
    read_stat_files(settings, tables, console);
    std::uint64_t total_bytes_in = 0;
    std::uint64_t total_msgs_in = 0;
    compute_totals(tables, settings, total_bytes_in, total_msgs_in);
    write_report(out, tables, settings, total_bytes_in, total_msgs_in);

    if (!flush_output(out)) {
        std::fputs(" ! Error writing report to standard output!\n\r", console);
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
