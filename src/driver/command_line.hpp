#pragma once

#include <span>

#include "tool/help_version.hpp"

namespace tarnwick {

/// What the first two arguments after the program name ask for.
struct CommandLine {
    ToolRequest request = ToolRequest::none;  ///< none: the report
    const char* config_name = nullptr;        ///< null: the default configuration file
    bool mark_passthru = false;               ///< the "/f" switch
};

/// `args` are the arguments after the program name. A first argument of
/// exactly "--help" or "-h" asks for the usage text, "--version" for the
/// version. A first "/f" (any case) hides the second argument; otherwise the
/// first names the configuration and a second "/f" sets the switch. Later
/// arguments are ignored.
CommandLine parse_command_line(std::span<const char* const> args);

}  // namespace tarnwick
