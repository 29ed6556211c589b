#pragma once

#include <span>
#include <string>
#include <vector>

#include "driver/bill_options.hpp"
#include "driver/history_options.hpp"
#include "driver/post_options.hpp"
#include "render/report_format.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// What a run does: the report, only the usage text or the version, or
/// nothing but a complaint about the options.
enum class Request { report, help, version, bad_option };

/// What the arguments after the program name ask for.
struct CommandLine {
    Request request = Request::report;
    ReportFormat format = ReportFormat::text;
    Charset charset = Charset::latin1;  ///< of area names in the machine formats
    bool charset_given = false;         ///< --charset was given: a reprint keeps the recorded one
    bool quiet = false;                 ///< the console keeps only what needs attention
    bool check = false;                 ///< check the configuration and files, write no report
    bool strict = false;                ///< status 2 when the report cannot be trusted
    const char* config_name = nullptr;  ///< null: the default configuration file
    bool mark_passthru = false;         ///< the "/f" switch
    /// The positionals that are neither the configuration's name nor a "/f":
    /// a second configuration name, most often, which is never read.
    std::vector<const char*> ignored_arguments;
    BillOptions bill;
    std::string title;                     ///< --title: heads the report; empty for none
    PostOptions post;                      ///< --packet and the options that go with it
    HistoryOptions history;                ///< --history and the options that go with it
    std::vector<std::string> directories;  ///< -C and --directory, each relative to the one before
    std::string problem;                   ///< for bad_option: what was wrong, one line
};

/// `args` are the arguments after the program name. Before a "--", every
/// argument that begins with "--" or "-C" is an option wherever it stands,
/// as GNU getopt_long permutes them: --format=FORMAT, --charset=NAME, --directory=DIR (or
/// -C DIR, -CDIR), --quiet, --check, --strict, --bill=AMOUNT, --bill-by=bytes|msgs,
/// --bill-exclude=ADDRESS, --title=TEXT, --packet=DIR, --post=AREA, --from=ADDRESS,
/// --from-name=NAME, --origin=TEXT, --part-size=BYTES, --bill-netmail, --nodelist=FILE,
/// --history=FILE, --period=LABEL, --replace, --repost, --reprint=LABEL, --trend=N, --help,
/// --version; an option that takes a value takes the next argument when no "=VALUE" is joined
/// to it. A first argument of exactly "-h" asks for the usage text. The other arguments, in
/// order, are the positionals: a first "/f" (any case) hides the next one; otherwise the first
/// names the configuration and a second "/f" sets the switch. Later positionals are ignored, and
/// listed in `ignored_arguments` unless they are a "/f".
CommandLine parse_command_line(std::span<const char* const> args);

}  // namespace tarnwick
