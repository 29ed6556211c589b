#include "driver/posted_report.hpp"

#include <utility>

namespace tarnwick {
namespace {

using Place = ReportParts::Place;

// The length of the first `count` lines of `text`, all of it for 0 or when
// it has fewer.
std::size_t first_lines(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t line_end = text.find('\n', end);
        if (line_end == std::string_view::npos) return text.size();
        end = line_end + 1;
    }
    return count == 0 ? text.size() : end;
}

// Where the last `count` lines of `text`, which ends in a line feed, begin.
std::size_t last_lines(std::string_view text, std::size_t count) {
    std::size_t start = text.size();
    for (std::size_t i = 0; i < count && start >= 2; ++i) {
        const std::size_t line_feed = text.rfind('\n', start - 2);
        start = line_feed == std::string_view::npos ? 0 : line_feed + 1;
    }
    return start;
}

}  // namespace

std::string continued_heading(std::string_view heading, std::size_t column_lines) {
    // A heading opens with an empty line and its title: "Area NAME",
    // "NODE TOTALS:", "BILL:".
    std::string_view title = heading.substr(1, heading.find('\n', 1) - 1);
    const bool colon = title.ends_with(':');
    if (colon) title.remove_suffix(1);
    std::string text = "\n";
    text += title;
    text += colon ? " (continued):\n\n" : " (continued)\n\n";
    text += heading.substr(last_lines(heading, column_lines));
    return text;
}

std::string PostedReport::taken() {
    text_->hand_over();
    return std::exchange(written_, {});
}

void PostedReport::begin_section(Place place, std::size_t heading_lines, std::size_t column_lines) {
    const std::string bytes = taken();
    const std::string_view written = bytes;
    const std::string_view heading = written.substr(0, first_lines(written, heading_lines));
    parts_.begin_section(place, heading, continued_heading(heading, column_lines));
    parts_.add_lines(written.substr(heading.size()));
}

void PostedReport::start() {
    text_->start();
    parts_.begin_section(Place::lead, taken());
}

void PostedReport::area_begins(const AreaFigures& area) {
    text_->area_begins(area);
    begin_section(Place::body, 0, area.has_node_table ? 2 : 0);
}

void PostedReport::node_row(const NodeRowFigures& row) {
    text_->node_row(row);
    add_lines();
}

void PostedReport::node_totals_begin() {
    text_->node_totals_begin();
    begin_section(Place::lead, 0, 2);
}

void PostedReport::node_total(const NodeTotalFigures& total) {
    text_->node_total(total);
    add_lines();
}

// The bill's heading is its title and, when it has payers, its column
// headings; its rows, total and split line follow as lines.
void PostedReport::bill(const BillFigures& bill) {
    text_->bill(bill);
    const bool payers = !bill.payers.empty();
    begin_section(Place::lead, payers ? 5 : 3, payers ? 2 : 0);
}

void PostedReport::report_ends() {
    text_->report_ends();
    add_lines();
}

}  // namespace tarnwick
