#include "render/json_report.hpp"

#include "render/escape.hpp"
#include "render/report_numbers.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

const char* boolean(bool value) { return value ? "true" : "false"; }

std::string share_or_null(const std::optional<Percentage>& share) {
    return share ? percentage_number(*share) : "null";
}

}  // namespace

// Lists are written as their items come: a comma goes before every item but
// the first, and an empty list closes as [].
void JsonReport::next_item(const char* indent) {
    std::fprintf(out_, "%s%s", first_item_ ? "\n" : ",\n", indent);
    first_item_ = false;
}

void JsonReport::report_begins(const InboundTotals& totals) {
    std::fprintf(out_, "{\n  \"version\": %s,\n  \"stat_files\": [",
                 json_string(program_version).c_str());
    first_item_ = true;
    for (const StatFileOutcome& file : stat_files_) {
        next_item("    ");
        std::fprintf(out_, "{\"name\": %s, \"opened\": %s}", json_string(file.name).c_str(),
                     boolean(file.opened));
    }
    std::fputs(first_item_ ? "],\n" : "\n  ],\n", out_);
    std::fprintf(out_, "  \"total_bytes_in\": %s,\n  \"total_msgs_in\": %s,\n  \"areas\": [",
                 byte_figure(totals.bytes_in).c_str(), decimal_text(totals.msgs_in).c_str());
    first_item_ = true;
}

void JsonReport::area_begins(const AreaFigures& area) {
    next_item("    ");
    std::fprintf(out_, "{\n      \"name\": %s, \"passthru\": %s,\n", json_string(area.name).c_str(),
                 boolean(area.passthru));
    std::fprintf(out_,
                 "      \"bytes_in\": %s, \"bytes_out\": %s, \"msgs_in\": %s, \"msgs_out\": %s,\n",
                 byte_figure(area.bytes_in).c_str(), byte_figure(area.bytes_out).c_str(),
                 decimal_text(area.msgs_in).c_str(), decimal_text(area.msgs_out).c_str());
    std::fprintf(
        out_, "      \"bytes_in_percent\": %s, \"msgs_in_percent\": %s,\n      \"nodes\": [",
        share_or_null(area.bytes_in_share).c_str(), share_or_null(area.msgs_in_share).c_str());
    first_item_ = true;
}

void JsonReport::node_row(const NodeRowFigures& row) {
    next_item("        ");
    std::fprintf(out_,
                 "{\"address\": \"%s\", \"bytes_out\": %s, \"msgs_out\": %s, "
                 "\"bytes_percent\": %s, \"msgs_percent\": %s, "
                 "\"bytes_cost_percent\": %s, \"msgs_cost_percent\": %s}",
                 format_address(row.address).c_str(), byte_figure(row.bytes_out).c_str(),
                 decimal_text(row.msgs_out).c_str(), percentage_number(row.bytes_part).c_str(),
                 percentage_number(row.msgs_part).c_str(), cost_number(row.bytes_cost).c_str(),
                 cost_number(row.msgs_cost).c_str());
}

void JsonReport::area_ends(const AreaFigures&) {
    std::fputs(first_item_ ? "]\n    }" : "\n      ]\n    }", out_);
    first_item_ = false;
}

void JsonReport::node_totals_begin() {
    std::fputs(first_item_ ? "],\n  \"node_totals\": [" : "\n  ],\n  \"node_totals\": [", out_);
    first_item_ = true;
}

void JsonReport::node_total(const NodeTotalFigures& total) {
    next_item("    ");
    std::fprintf(out_,
                 "{\"address\": \"%s\", \"bytes_cost_percent\": %s, \"msgs_cost_percent\": %s}",
                 format_address(total.address).c_str(), cost_number(total.bytes_cost).c_str(),
                 cost_number(total.msgs_cost).c_str());
}

void JsonReport::report_ends() { std::fputs(first_item_ ? "]\n}\n" : "\n  ]\n}\n", out_); }

}  // namespace tarnwick
