#pragma once

#include <cstdio>
#include <span>

namespace tarnwick::dump {

/// One run of tarnwick-dump: `args` are the arguments after the program name.
/// The listing goes to `out`, problems to `err`. Returns 0 when every file was
/// read whole, 1 otherwise.
int run_dump(std::span<const char* const> args, std::FILE* out, std::FILE* err);

}  // namespace tarnwick::dump
