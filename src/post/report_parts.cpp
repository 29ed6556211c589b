/*
 * Cuts a report into parts while it is being written. A section gathers in open_ until the next
 * one begins; a closed body section goes straight into body_, while lead sections wait in lead_
 * until finish() packs them separately and puts their parts first. Beside this, whole_ keeps the
 * text in the order written and is the result if the total stays within one part. finish() moves
 * the contents out, so it must be the last call.
 */
#include "post/report_parts.hpp"

#include <algorithm>
#include <utility>

namespace tarnwick {
namespace {

// The line that begins at `start` of `lines`, its line feed included (the
// rest of `lines` when none ends it).
std::string_view line_at(std::string_view lines, std::size_t start) {
    const std::size_t end = lines.find('\n', start);
    return lines.substr(start, end == std::string_view::npos ? end : end + 1 - start);
}

}  // namespace

// A part holds at least one byte. part_size_ is declared before body_, so it is ready when body_
// is built from it.
ReportParts::ReportParts(std::size_t part_size)
    : part_size_(std::max<std::size_t>(part_size, 1)), body_(part_size_) {}

void ReportParts::begin_section(Place place, std::string_view heading, std::string_view continued) {
    close_section();
    open_place_ = place;
    open_ = {std::string(heading), std::string(continued), {}};
    has_open_ = true;
    written_ += heading.size();
    // written_ only grows, so once it passes the limit whole_ gets nothing more and is not
    // returned.
    if (written_ <= part_size_) whole_.append(heading);
}

void ReportParts::add_lines(std::string_view lines) {
    if (!has_open_) begin_section(Place::body, {});
    open_.lines.append(lines);
    written_ += lines.size();
    if (written_ <= part_size_) whole_.append(lines);
}

void ReportParts::close_section() {
    if (!has_open_) return;
    has_open_ = false;
    if (open_place_ == Place::lead) {
        lead_.push_back(std::move(open_));
    } else {
        body_.place(open_, true);
    }
    open_ = {};
}

std::vector<std::string> ReportParts::finish() && {
    close_section();
    // An empty report leaves here as one empty part; the packers would give none.
    if (written_ <= part_size_) return {std::move(whole_)};
    Packer lead(part_size_);
    for (const Section& section : lead_) lead.place(section, false);
    std::vector<std::string> parts = std::move(lead).finish();
    std::vector<std::string> body = std::move(body_).finish();
    parts.insert(parts.end(), std::make_move_iterator(body.begin()),
                 std::make_move_iterator(body.end()));
    return parts;
}

void ReportParts::Packer::place(const Section& section, bool keep_whole) {
    if (fits(section.size())) {
        current_ += section.heading;
        current_ += section.lines;
        return;
    }
    // With parts of 100 bytes and 80 filled, a body section of 50 closes the part and opens the
    // next. A lead section is cut instead, using the 20 bytes left if its heading and first line
    // fit there.
    if (keep_whole && section.size() <= part_size_) {
        close_part();
        current_ = section.heading;
        current_ += section.lines;
        return;
    }
    // Cut at line ends: the heading opens the section where its first line
    // fits after it, and each further part opens with the section's
    // continued heading.
    if (!fits(section.heading.size() + line_at(section.lines, 0).size())) close_part();
    current_ += section.heading;
    headed_ = current_.size();
    for (std::size_t start = 0; start < section.lines.size();) {
        const std::string_view line = line_at(section.lines, start);
        add_line(section, line);
        start += line.size();
    }
}

void ReportParts::Packer::add_line(const Section& section, std::string_view line) {
    // Past headed_ a line already follows the heading, so a cut leaves no bare heading behind. A
    // line too long even for a fresh part is added whole.
    if (!fits(line.size()) && current_.size() > headed_) {
        close_part();
        current_ = section.continued;
        headed_ = current_.size();
    }
    current_ += line;
}

void ReportParts::Packer::close_part() {
    if (!current_.empty()) parts_.push_back(std::move(current_));
    // A moved-from string has no promised content, so it is cleared before it is filled again.
    current_.clear();
    headed_ = 0;
}

std::vector<std::string> ReportParts::Packer::finish() && {
    close_part();
    return std::move(parts_);
}

std::vector<std::string> split_at_lines(std::string_view text, std::size_t part_size) {
    ReportParts parts(part_size);
    parts.add_lines(text);
    return std::move(parts).finish();
}

}  // namespace tarnwick
