#include "driver/usage.hpp"

#include "config/settings.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

constexpr char usage_text[] =
    "Usage: tarnwick [config-file] [/f]\n"
    "       tarnwick --help | -h\n"
    "       tarnwick --version\n"
    "\n"
    "Reads the echomail statistics files that the configuration file names,\n"
    "merges their counts and writes the EchoMail Flow Report to standard\n"
    "output. Progress and diagnostics go to standard error.\n"
    "\n"
    "  config-file   the configuration file (default: %s in the current\n"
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

void write_usage(std::FILE* out) { std::fprintf(out, usage_text, default_config_name); }

void write_version(std::FILE* out) { std::fprintf(out, "tarnwick %s\n", program_version); }

}  // namespace tarnwick
