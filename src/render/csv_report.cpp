#include "render/csv_report.hpp"

#include "render/escape.hpp"
#include "render/report_numbers.hpp"

namespace tarnwick {
namespace {

std::string share_or_empty(const std::optional<Percentage>& share) {
    return share ? percentage_number(*share) : "";
}

}  // namespace

void CsvReport::report_begins(const InboundTotals& totals) {
    std::fputs(
        "record,area,passthru,node,bytes_in,msgs_in,bytes_out,msgs_out,bytes_percent,"
        "msgs_percent,bytes_cost_percent,msgs_cost_percent\n",
        out_);
    std::fprintf(out_, "total,,,,%s,%s,,,,,,\n", byte_figure(totals.bytes_in).c_str(),
                 decimal_text(totals.msgs_in).c_str());
}

void CsvReport::area_begins(const AreaFigures& area) {
    area_field_ = csv_field(area.name);
    std::fprintf(out_, "area,%s,%d,,%s,%s,%s,%s,%s,%s,,\n", area_field_.c_str(),
                 area.passthru ? 1 : 0, byte_figure(area.bytes_in).c_str(),
                 decimal_text(area.msgs_in).c_str(), byte_figure(area.bytes_out).c_str(),
                 decimal_text(area.msgs_out).c_str(), share_or_empty(area.bytes_in_share).c_str(),
                 share_or_empty(area.msgs_in_share).c_str());
}

void CsvReport::node_row(const NodeRowFigures& row) {
    std::fprintf(out_, "node,%s,,%s,,,%s,%s,%s,%s,%s,%s\n", area_field_.c_str(),
                 format_address(row.address).c_str(), byte_figure(row.bytes_out).c_str(),
                 decimal_text(row.msgs_out).c_str(), percentage_number(row.bytes_part).c_str(),
                 percentage_number(row.msgs_part).c_str(), cost_number(row.bytes_cost).c_str(),
                 cost_number(row.msgs_cost).c_str());
}

void CsvReport::node_total(const NodeTotalFigures& total) {
    std::fprintf(out_, "node_total,,,%s,,,,,,,%s,%s\n", format_address(total.address).c_str(),
                 cost_number(total.bytes_cost).c_str(), cost_number(total.msgs_cost).c_str());
}

}  // namespace tarnwick
