#pragma once

#include <span>
#include <string>

#include "driver/bill_options.hpp"
#include "render/charset.hpp"
#include "render/report_format.hpp"

namespace tarnwick {

/// What a run does: the report, only the usage text or the version, or
/// nothing but a complaint about the options.
enum class Request { report, help, version, bad_option };

/// What the arguments after the program name ask for.
struct CommandLine {
    Request request = Request::report;
    ReportFormat format = ReportFormat::text;
    Charset charset = Charset::latin1;  ///< of area names in the machine formats
    bool quiet = false;                 ///< the console keeps only what needs attention
    const char* config_name = nullptr;  ///< null: the default configuration file
    bool mark_passthru = false;         ///< the "/f" switch
    BillOptions bill;
    std::string problem;  ///< for bad_option: what was wrong, one line
};

/// `args` are the arguments after the program name. Leading arguments that
/// begin with "--" are options: --format=FORMAT, --charset=NAME, --quiet, --bill=AMOUNT,
/// --bill-by=bytes|msgs, --bill-exclude=ADDRESS, --help, --version, and
/// "--", which ends them. A first argument of exactly "-h" asks for the
/// usage text. After the options, a first "/f" (any case) hides the next
/// argument; otherwise the first names the configuration and a second "/f"
/// sets the switch. Later arguments are ignored.
CommandLine parse_command_line(std::span<const char* const> args);

}  // namespace tarnwick
