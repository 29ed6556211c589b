/*
 * Runs the listing tool from its arguments to its exit status. A help or version request is
 * answered first; otherwise each argument is opened as a file and listed through one shared read
 * buffer, and a file that fails does not stop those after it. Listings and problems go to two
 * streams, and failure of a file or of the output itself turns the status to 1.
 */
#include "dump/dump_run.hpp"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "dump/dump_records.hpp"
#include "tool/help_version.hpp"
#include "tool/open_for_reading.hpp"
#include "tool/output_check.hpp"
#include "tool/version.hpp"

namespace tarnwick::dump {
namespace {

constexpr char write_error[] = "tarnwick-dump: error writing to standard output\n";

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
    const FileHandle file = open_for_reading(name);
    if (!file) {
        report(out, err, name, std::strerror(errno));
        return false;
    }
    std::fprintf(out, "%s:\n", name);
    ByteSource source(file.get(), buffer, name);
    const WalkOutcome outcome = dump_records(source, out);
    if (outcome.whole()) return true;
    // Room for the widest offset: 10 characters of text, 16 hexadecimal digits, 2 for the colon
    // and space and the terminating null make 29.
    char where[32];
    std::snprintf(where, sizeof where,
                  "at offset %08llx: ", static_cast<unsigned long long>(outcome.damage->offset));
    report(out, err, name, (where + describe(*outcome.damage)).c_str());
    return false;
}

int answer(ToolRequest request, std::FILE* out, std::FILE* err) {
    const std::string text =
        request == ToolRequest::version
            ? std::string("tarnwick-dump ") + program_version + "\n" + licence_line
            : std::string(usage_text);
    return answer_request(text, out, err, write_error);
}

int dump_files(std::span<const char* const> args, std::FILE* out, std::FILE* err) {
    if (args.empty()) {
        std::fputs(usage_text, err);
        return 1;
    }
    // Only the first argument can be a request; a later --help is opened as a file name.
    const ToolRequest request = tool_request(args[0]);
    if (request != ToolRequest::none) return answer(request, out, err);

    ReadBuffer buffer;  // one for every file
    bool whole = true;
    // dump_file stands left of && so that it runs for every name even after one has failed.
    for (const char* name : args) whole = dump_file(name, buffer, out, err) && whole;
    // check_output comes first so that it runs even when whole is already false.
    return check_output(out, err, write_error) && whole ? 0 : 1;
}

}  // namespace

int run_dump(std::span<const char* const> args, std::FILE* out, std::FILE* err) {
    try {
        return dump_files(args, out, err);
    } catch (const std::bad_alloc&) {
        std::fflush(out);
        std::fputs("tarnwick-dump: memory exhausted\n", err);
        return 1;
    }
}

}  // namespace tarnwick::dump
