#include "driver/usage.hpp"

#include "config/settings.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

// The text around the default configuration name.
constexpr char usage_head[] =
    "Usage: tarnwick [config-file] [/f]\n"
    "       tarnwick --help | -h\n"
    "       tarnwick --version\n"
    "\n"
    "Reads the echomail statistics files that the configuration file names,\n"
    "merges their counts and writes the EchoMail Flow Report to standard\n"
    "output. Progress and diagnostics go to standard error.\n"
    "\n"
    "  config-file   the configuration file (default: ";
constexpr char usage_tail[] =
    " in the current\n"
    "                directory)\n"
    "  /f            mark pass-through areas with \"->\" in the report (any\n"
    "                letter case; first or second argument)\n"
    "\n"
    "Configuration keywords, one per line; ';' starts a comment:\n"
    "  statfile FILE...          read these statistics files, the last named first\n"
    "  ignorenode ADDRESS...     drop these nodes' records, except in hub areas\n"
    "  ignorearea AREA...|all    leave these areas out of the report and totals\n"
    "  hubarea AREA...|all       count ignored nodes in these areas all the same\n"
    "  addnode ADDRESS           credit this node with the inbound traffic of\n"
    "                            every area that is not pass-through\n"
    "\n"
    "Exit status: 0 after a complete run, also when some statistics files could\n"
    "not be opened; 1 when the configuration file cannot be opened or names no\n"
    "statistics file, when memory runs out, or when standard output cannot be\n"
    "written.\n"
    "\n"
    "Full manual: man tarnwick\n";

}  // namespace

std::string usage_text() { return usage_head + std::string(default_config_name) + usage_tail; }

std::string version_text() {
    return std::string("tarnwick ") + program_version + "\n" + licence_line;
}

}  // namespace tarnwick
