#pragma once

#include <cstdio>
#include <string_view>

namespace tarnwick {

/// What a program's first argument asks for instead of the program's work.
enum class ToolRequest { none, help, version };

/// Exactly "--help" or "-h" asks for the usage text, exactly "--version" for
/// the version; every other argument, however close, asks for neither.
ToolRequest tool_request(std::string_view first_argument);

/// Writes the answer to --help or --version to `out` and makes sure it
/// arrived whole; when it did not, writes `write_error` to `err`. Returns the
/// exit status: 0, or 1 when the text was lost.
int answer_request(std::string_view text, std::FILE* out, std::FILE* err, const char* write_error);

}  // namespace tarnwick
