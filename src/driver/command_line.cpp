#include "driver/command_line.hpp"

#include "config/ascii_case.hpp"

namespace tarnwick {
namespace {

bool is_passthru_switch(const char* arg) { return equal_ignoring_ascii_case(arg, "/f"); }

}  // namespace

CommandLine parse_command_line(std::span<const char* const> args) {
    CommandLine line;
    if (args.empty()) return line;
    // Only the exact spellings are requests; anything else is a name or the switch.
    line.request = tool_request(args[0]);
    if (line.request != ToolRequest::none) return line;
    if (is_passthru_switch(args[0])) {
        line.mark_passthru = true;
        return line;
    }
    line.config_name = args[0];
    if (args.size() > 1 && is_passthru_switch(args[1])) line.mark_passthru = true;
    return line;
}

}  // namespace tarnwick
