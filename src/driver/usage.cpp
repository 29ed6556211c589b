#include "driver/usage.hpp"

#include "config/settings.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

// The text around the default configuration name.
constexpr char usage_head[] =
    "Usage: tarnwick [OPTION]... [config-file] [/f]\n"
    "\n"
    "Reads the echomail statistics files that the configuration file names,\n"
    "merges their counts and writes the EchoMail Flow Report to standard\n"
    "output. Progress and diagnostics go to standard error.\n"
    "\n"
    "  config-file      the configuration file (default: ";
constexpr char usage_tail[] =
    " in the\n"
    "                   current directory)\n"
    "  /f               mark pass-through areas with \"->\" in the report (any\n"
    "                   letter case; first or second argument after the options)\n"
    "\n"
    "Options, the leading arguments that begin with --:\n"
    "  --format=FORMAT  write the report as FORMAT: text (the default), json or\n"
    "                   csv, with the same figures in each\n"
    "  --charset=NAME   read the bytes 0x80-0xFF of area names as latin1 (the\n"
    "                   default), cp437, cp850, cp866, koi8-r or utf-8 in JSON\n"
    "                   and CSV (written in UTF-8); the text report keeps the\n"
    "                   bytes as they are\n"
    "  --bill=AMOUNT    end the report with a bill: AMOUNT (such as 120.00, at\n"
    "                   most 6 decimals) split exactly among the nodes of NODE\n"
    "                   TOTALS by their unrounded shares\n"
    "  --bill-by=WEIGHT split the bill by bytes (the default) or msgs\n"
    "  --bill-exclude=ADDRESS\n"
    "                   leave a node, such as the uplink, out of the bill; a\n"
    "                   full address with zone; repeatable\n"
    "  --quiet          keep the console to what needs attention: no banner,\n"
    "                   settings, progress or closing line, only the problems\n"
    "  --help, -h       show this text and exit (-h only as the first argument)\n"
    "  --version        show the version and exit\n"
    "  --               end the options, so a config-file may begin with --\n"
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
    "not be opened; 1 when an option is not understood, when the configuration\n"
    "file cannot be opened or names no statistics file, when memory runs out,\n"
    "or when standard output cannot be written.\n"
    "\n"
    "Full manual, with the JSON and CSV layouts: man tarnwick\n";

}  // namespace

std::string usage_text() { return usage_head + std::string(default_config_name) + usage_tail; }

std::string version_text() {
    return std::string("tarnwick ") + program_version + "\n" + licence_line;
}

}  // namespace tarnwick
