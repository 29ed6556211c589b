/*
 * Sets up the standard streams first, then returns run()'s result as the exit status.
 */
#include <cstdio>
#include <span>

#include "driver/run.hpp"
#include "tool/platform_streams.hpp"

int main(int argc, char** argv) {
    tarnwick::set_up_standard_streams();
    const std::span<const char* const> args(argv, static_cast<std::size_t>(argc));
    // Skips the program name; with argc 0 there is nothing to skip.
    return tarnwick::run(args.subspan(args.empty() ? 0 : 1), stdout, stderr);
}
