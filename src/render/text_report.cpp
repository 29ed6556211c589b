#include "render/text_report.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "render/fields.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

// The report's formats define its bytes; each line below is built piece by
// piece into the line buffer, every piece giving what the printf conversion
// named beside it gives (the differential tests and fuzz_line_format hold the
// two to the same bytes).

/// "%02d.%02d" of a percentage, or "--.--" where a total of 0 leaves none.
char* share_field(char* at, const std::optional<Percentage>& percentage) {
    if (percentage) return percentage_field(at, *percentage, 2, '0');
    return text_field(at, "--.--");
}

}  // namespace

void TextReport::start() {
    // "\n * Tarnwick v%s EchoMail Flow Report *\n"
    line_.text("\n * Tarnwick v");
    line_.text(program_version);
    line_.text(" EchoMail Flow Report *\n");
    // " * %s *\n", only with a title; the text report keeps its bytes.
    if (!title().empty()) {
        line_.text(" * ");
        line_.text(title());
        line_.text(" *\n");
    }
    // The title reaches the stream before any statistics file is read, even
    // a redirected one that stdio would hold back while a read waits on a
    // FIFO; the report's later writes stay buffered.
    line_.flush();
    out_.flush();
}

void TextReport::area_begins(const AreaFigures& area) {
    // "\nArea %s": the name up to a NUL byte, as %s prints it.
    line_.text("\nArea ");
    const std::string_view name = area.name.substr(0, area.name.find('\0'));
    if (name_form_) {
        line_.text(name_form_(name));
    } else {
        line_.text(name);
    }
    if (area.passthru && mark_passthru_) line_.text("->");
    line_.text("\n");
    constexpr std::size_t room = 4 * decimal_field_room(8) + 2 * percentage_field_room(2) + 4 * 32;
    char* at = line_.place(room);
    // "  BYTES IN : %8s (%s%% of total bytes in)\n"
    at = text_field(at, "  BYTES IN : ");
    at = decimal_field(at, area.bytes_in, 8, ' ');
    at = text_field(at, " (");
    at = share_field(at, area.bytes_in_share);
    at = text_field(at, "% of total bytes in)\n");
    // "  BYTES OUT: %8s\n"
    at = text_field(at, "  BYTES OUT: ");
    at = decimal_field(at, area.bytes_out, 8, ' ');
    // "   MSGS IN : %8s (%s%% of total msgs in)\n"
    at = text_field(at, "\n   MSGS IN : ");
    at = decimal_field(at, area.msgs_in, 8, ' ');
    at = text_field(at, " (");
    at = share_field(at, area.msgs_in_share);
    at = text_field(at, "% of total msgs in)\n");
    // "   MSGS OUT: %8s\n\n"
    at = text_field(at, "   MSGS OUT: ");
    at = decimal_field(at, area.msgs_out, 8, ' ');
    line_.placed(text_field(at, "\n\n"));
    if (!area.has_node_table) {
        line_.text("   (No outbound traffic for specified nodes.)\n");
        return;
    }
    line_.text("   Node            Byte Out MsgOut % Bytes %  Msgs % TBCst % TMCst\n");
    line_.text("   --------------- -------- ------ ------- ------- ------- -------\n");
}

// "   %-15s %8s %6s %3s.%02u%% %3s.%02u%% %6.02f%% %6.02f%%\n", the line of
// which a report has the most: written in place whole.
void TextReport::node_row(const NodeRowFigures& row) {
    constexpr std::size_t room = 3 + address_field_room(15) + 1 + decimal_field_room(8) + 1 +
                                 decimal_field_room(6) + 1 + 2 * percentage_field_room(3) + 2 +
                                 2 * fixed_field_room(6) + 2 + 2 + 2;
    char* at = line_.place(room);
    at = text_field(at, "   ");
    at = address_text_field(at, line_.address_text(row.address), 15);
    at = text_field(at, " ");
    at = decimal_field(at, row.bytes_out, 8, ' ');
    at = text_field(at, " ");
    at = decimal_field(at, row.msgs_out, 6, ' ');
    at = text_field(at, " ");
    at = percentage_field(at, row.bytes_part, 3, ' ');  // "%3s.%02u%%"
    at = text_field(at, "% ");
    at = percentage_field(at, row.msgs_part, 3, ' ');
    at = text_field(at, "% ");
    at = fixed_field(at, row.bytes_cost, 6, ' ');
    at = text_field(at, "% ");
    at = fixed_field(at, row.msgs_cost, 6, ' ');
    line_.placed(text_field(at, "%\n"));
}

void TextReport::area_ends(const AreaFigures&) {}

void TextReport::node_totals_begin() {
    line_.text("\nNODE TOTALS:\n\n");
    line_.text("   Node             %Bytes % Msgs\n");
    line_.text("   ---------------- ------ ------\n");
}

// "   %-15s  %05.02f%% %05.02f%%\n"
void TextReport::node_total(const NodeTotalFigures& total) {
    constexpr std::size_t room = 3 + address_field_room(15) + 2 + 2 * fixed_field_room(5) + 2 + 2;
    char* at = line_.place(room);
    at = text_field(at, "   ");
    at = address_text_field(at, line_.address_text(total.address), 15);
    at = text_field(at, "  ");
    at = fixed_field(at, total.bytes_cost, 5, '0');
    at = text_field(at, "% ");
    at = fixed_field(at, total.msgs_cost, 5, '0');
    line_.placed(text_field(at, "%\n"));
}

void TextReport::bill(const BillFigures& bill) {
    constexpr std::size_t min_width = 10;  // the Amount column of an everyday bill
    line_.text("\nBILL:\n\n");
    if (bill.payers.empty()) {
        line_.text("   (No node to bill.)\n");
    } else {
        // No part is larger than the total, so the total is the widest amount.
        const std::size_t width =
            std::max(LineBuffer::amount_length(bill.units, bill.decimals), min_width);
        const std::string dashes(width, '-');
        line_.text("   Node              % Bill ");
        line_.right("Amount", width);
        line_.text("\n   ---------------- ------- ");
        line_.text(dashes);
        line_.text("\n");
        // "   %-15s  %3s.%02u%% %*s\n"
        for (const BillPayerFigures& payer : bill.payers) {
            line_.text("   ");
            line_.address(payer.address, 15);
            line_.text("  ");
            line_.percentage(payer.percent, 3);
            line_.text("% ");
            line_.amount(payer.units, bill.decimals, width);
            line_.text("\n");
        }
        line_.text("   ---------------- ------- ");
        line_.text(dashes);
        line_.text("\n   TOTAL                    ");
        line_.amount(bill.units, bill.decimals, width);
        line_.text("\n");
    }
    line_.text(bill.by == BillWeight::bytes ? "\n   Split by %Bytes; excluded:"
                                            : "\n   Split by % Msgs; excluded:");
    if (bill.excluded.empty()) line_.text(" none");
    for (const NodeAddress& address : bill.excluded) {
        line_.text(" ");
        line_.address(address);
    }
    line_.text("\n");
}

// Hands everything to the stream; the run checks the stream itself, once,
// at its end, and a failed write leaves the stream's error indicator set.
void TextReport::report_ends() { line_.flush(); }

}  // namespace tarnwick
