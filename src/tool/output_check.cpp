/*
 * Judges finished output by a last flush and by the error flag that earlier failed writes left
 * set.
 */
#include "tool/output_check.hpp"

namespace tarnwick {

bool output_arrived(std::FILE* out) { return std::fflush(out) == 0 && std::ferror(out) == 0; }

bool check_output(std::FILE* out, std::FILE* err, const char* message) {
    if (output_arrived(out)) return true;
    std::fputs(message, err);
    return false;
}

}  // namespace tarnwick
