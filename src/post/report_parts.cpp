#include "post/report_parts.hpp"

#include <algorithm>

namespace tarnwick {

ReportParts::ReportParts(std::size_t part_size) : part_size_(std::max<std::size_t>(part_size, 1)) {}

void ReportParts::add(std::string_view bytes) {
    pending_.append(bytes);
    cut_whole_parts();
}

// A part is cut once more than a part's worth waits: at the last line end
// within it, or, for a line longer than a part, at that line's end.
void ReportParts::cut_whole_parts() {
    std::size_t start = 0;
    while (pending_.size() - start > part_size_) {
        std::size_t end = pending_.rfind('\n', start + part_size_ - 1);
        if (end == std::string::npos || end < start) end = pending_.find('\n', start);
        if (end == std::string::npos) break;
        parts_.emplace_back(pending_, start, end + 1 - start);
        start = end + 1;
    }
    pending_.erase(0, start);
}

std::vector<std::string> ReportParts::finish() && {
    if (!pending_.empty() || parts_.empty()) parts_.push_back(std::move(pending_));
    return std::move(parts_);
}

std::vector<std::string> split_at_lines(std::string_view text, std::size_t part_size) {
    ReportParts parts(part_size);
    parts.add(text);
    return std::move(parts).finish();
}

}  // namespace tarnwick
