/*
 * Turns each ignored argument of the command line into an error finding that names the
 * configuration the run does read.
 */
#include "driver/run_findings.hpp"

#include "pass/pass_findings.hpp"
#include "tool/single_quoted.hpp"

namespace tarnwick {

void report_ignored_arguments(const CommandLine& line, Diagnostics& diagnostics) {
    const char* config = line.config_name != nullptr ? line.config_name : default_config_name;
    for (const char* arg : line.ignored_arguments) {
        // Being an error, it puts a --strict run in doubt, and run_report then posts no packet.
        diagnostics.report(Finding::error(command_line_place, 0, FindingKind::argument_ignored,
                                          "argument " + single_quoted(arg) + " is ignored: only " +
                                              single_quoted(config) +
                                              " is read, one configuration a run"));
    }
}

}  // namespace tarnwick
