#pragma once

#include <span>

namespace tarnwick {

/// What the first two arguments after the program name ask for.
struct CommandLine {
    const char* config_name = nullptr;  ///< null: the default configuration file
    bool mark_passthru = false;         ///< the "/f" switch
};

/// `args` are the arguments after the program name. A first "/f" (any case)
/// hides the second argument; otherwise the first names the configuration
/// and a second "/f" sets the switch. Later arguments are ignored.
CommandLine parse_command_line(std::span<const char* const> args);

}  // namespace tarnwick
