/*
 * Writes the report as plain text, one sink call at a time, from figures that arrive already
 * computed. An area's call prints its heading and, when rows are to follow, the column headings
 * that the later row calls line up under. No figures are kept between calls, so the layout relies
 * on the calls arriving in report order.
 */
#include "report/render/text_report.hpp"

#include <optional>
#include <string>

#include "report/percent.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

// With a total of 0 an area's share of it has no value.
std::string share_text(const std::optional<Percentage>& share) {
    // The share is read only when it is present; the placeholder is as wide as a two-digit
    // percentage such as 12.34.
    return share ? percent_text(*share) : "--.--";
}

void write_area_lines(std::FILE* out, const AreaFigures& area) {
    std::fprintf(out, "  BYTES IN : %8s (%s%% of total bytes in)\n",
                 byte_figure(area.bytes_in).c_str(), share_text(area.bytes_in_share).c_str());
    std::fprintf(out, "  BYTES OUT: %8s\n", byte_figure(area.bytes_out).c_str());
    std::fprintf(out, "   MSGS IN : %8s (%s%% of total msgs in)\n",
                 decimal_text(area.msgs_in).c_str(), share_text(area.msgs_in_share).c_str());
    std::fprintf(out, "   MSGS OUT: %8s\n\n", decimal_text(area.msgs_out).c_str());
}

}  // namespace

void TextReport::start() {
    std::fprintf(out_, "\n * Tarnwick v%s EchoMail Flow Report *\n", program_version);
}

void TextReport::area_begins(const AreaFigures& area) {
    // %.*s stops at a NUL byte as %s of the name would.
    std::fprintf(out_, "\nArea %.*s", static_cast<int>(area.name.size()), area.name.data());
    if (area.passthru && mark_passthru_) std::fputs("->", out_);
    std::fputs("\n", out_);
    write_area_lines(out_, area);
    // The model sends no rows for such an area, so the column headings are left out as well.
    if (!area.has_node_table) {
        std::fputs("   (No outbound traffic for specified nodes.)\n", out_);
        return;
    }
    std::fputs("   Node            Byte Out MsgOut % Bytes %  Msgs % TBCst % TMCst\n", out_);
    std::fputs("   --------------- -------- ------ ------- ------- ------- -------\n", out_);
}

// The whole part of a percentage is a Wide, which printf cannot format, so it goes through
// decimal_text. The hundredths need their leading zero: 12 and 5 print as 12.05%.
void TextReport::node_row(const NodeRowFigures& row) {
    std::fprintf(out_, "   %-15s %8s %6s %3s.%02u%% %3s.%02u%% %6.02f%% %6.02f%%\n",
                 format_address(row.address).c_str(), byte_figure(row.bytes_out).c_str(),
                 decimal_text(row.msgs_out).c_str(), decimal_text(row.bytes_part.whole).c_str(),
                 row.bytes_part.hundredths, decimal_text(row.msgs_part.whole).c_str(),
                 row.msgs_part.hundredths, row.bytes_cost, row.msgs_cost);
}

// Nothing closes a section: the next area heading, or NODE TOTALS, starts with its own line break.
void TextReport::area_ends(const AreaFigures&) {}

void TextReport::node_totals_begin() {
    std::fputs("\nNODE TOTALS:\n\n", out_);
    std::fputs("   Node             %Bytes % Msgs\n", out_);
    std::fputs("   ---------------- ------ ------\n", out_);
}

// The costs are rounded here, at printing, to two decimals and padded with zeros to five
// characters: 6.25 becomes 06.25%.
void TextReport::node_total(const NodeTotalFigures& total) {
    std::fprintf(out_, "   %-15s  %05.02f%% %05.02f%%\n", format_address(total.address).c_str(),
                 total.bytes_cost, total.msgs_cost);
}

// The run checks the output itself, once, at its end.
void TextReport::report_ends() {}

}  // namespace tarnwick
