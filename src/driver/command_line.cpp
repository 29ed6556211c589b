#include "driver/command_line.hpp"

#include <string_view>

#include "config/ascii_case.hpp"

namespace tarnwick {
namespace {

bool is_passthru_switch(const char* arg) { return equal_ignoring_ascii_case(arg, "/f"); }

// Only these exact spellings; any other argument keeps its old meaning.
Request request_of(std::string_view first) {
    if (first == "--help" || first == "-h") return Request::help;
    if (first == "--version") return Request::version;
    return Request::report;
}

}  // namespace

CommandLine parse_command_line(std::span<const char* const> args) {
    CommandLine line;
    if (args.empty()) return line;
    line.request = request_of(args[0]);
    if (line.request != Request::report) return line;
    if (is_passthru_switch(args[0])) {
        line.mark_passthru = true;
        return line;
    }
    line.config_name = args[0];
    if (args.size() > 1 && is_passthru_switch(args[1])) line.mark_passthru = true;
    return line;
}

}  // namespace tarnwick
