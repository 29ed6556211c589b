#include "tool/help_version.hpp"

#include "tool/output_check.hpp"

namespace tarnwick {

ToolRequest tool_request(std::string_view first_argument) {
    if (first_argument == "--help" || first_argument == "-h") return ToolRequest::help;
    if (first_argument == "--version") return ToolRequest::version;
    return ToolRequest::none;
}

// Nothing is read before the answer, so a lost answer is the run's only failure.
int answer_request(std::string_view text, std::FILE* out, std::FILE* err, const char* write_error) {
    std::fwrite(text.data(), 1, text.size(), out);
    return check_output(out, err, write_error) ? 0 : 1;
}

}  // namespace tarnwick
