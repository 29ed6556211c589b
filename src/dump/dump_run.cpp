#include "dump/dump_run.hpp"

#include <string_view>

#include "driver/version.hpp"
#include "dump/dump_records.hpp"
#include "intake/open_stat_file.hpp"

namespace tarnwick::dump {
namespace {

constexpr char usage_text[] =
    "Usage: tarnwick-dump FILE...\n"
    "       tarnwick-dump --help | -h\n"
    "       tarnwick-dump --version\n"
    "\n"
    "Lists every record of Tarnwick statistics files as text: one line per area\n"
    "header, node record and record of another type, each with its offset in\n"
    "hexadecimal. A record that cannot be read is listed with its offset and\n"
    "what was wrong, and the file's listing ends there.\n"
    "\n"
    "Exit status: 0 when every file was read whole, 1 otherwise.\n"
    "\n"
    "Full manual: man tarnwick-dump\n";

// Keeps the listing and the problems in order on a terminal.
void report(std::FILE* out, std::FILE* err, const char* name, const char* what) {
    std::fflush(out);
    std::fprintf(err, "tarnwick-dump: %s: %s\n", name, what);
}

bool dump_file(const char* name, ReadBuffer& buffer, std::FILE* out, std::FILE* err) {
    std::FILE* file = open_stat_file(name);
    if (file == nullptr) {
        report(out, err, name, "cannot open");
        return false;
    }
    std::fprintf(out, "%s:\n", name);
    ByteSource source(file, buffer);
    const auto problem = dump_records(source, out);
    std::fclose(file);
    if (!problem) return true;
    char where[32];
    std::snprintf(where, sizeof where,
                  "at offset %08llx: ", static_cast<unsigned long long>(problem->offset));
    report(out, err, name, (where + problem->what).c_str());
    return false;
}

bool written(std::FILE* out, std::FILE* err) {
    if (std::fflush(out) == 0 && std::ferror(out) == 0) return true;
    std::fputs("tarnwick-dump: error writing to standard output\n", err);
    return false;
}

int answer(std::string_view first, std::FILE* out, std::FILE* err) {
    if (first == "--version") {
        std::fprintf(out, "tarnwick-dump %s\n", program_version);
    } else {
        std::fputs(usage_text, out);
    }
    return written(out, err) ? 0 : 1;
}

}  // namespace

int run_dump(std::span<const char* const> args, std::FILE* out, std::FILE* err) {
    if (args.empty()) {
        std::fputs(usage_text, err);
        return 1;
    }
    const std::string_view first = args[0];
    if (first == "--help" || first == "-h" || first == "--version") return answer(first, out, err);

    ReadBuffer buffer;
    bool whole = true;
    for (const char* name : args) whole = dump_file(name, buffer, out, err) && whole;
    return written(out, err) && whole ? 0 : 1;
}

}  // namespace tarnwick::dump
