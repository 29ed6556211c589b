/*
 * Prints the report body straight from the traffic tables, working out the shares as it goes.
 * Printing a node row also adds its two cost shares to that node's total in the tables, and the
 * closing table prints those sums, so the area sections have to come first. The two inbound totals
 * are passed down from the caller as divisors.
 */
#include "report/flow_report.hpp"

#include <string>

#include "intake/stat_records.hpp"
#include "report/percent.hpp"

namespace tarnwick {
namespace {

// With a total of 0 an area's share of it has no value.
std::string share_of_total(std::uint64_t part, std::uint64_t total) {
    return total == 0 ? "--.--" : percent_text(part, total);
}

void write_area_lines(std::FILE* out, const AreaEntry& area, std::uint64_t total_bytes_in,
                      std::uint64_t total_msgs_in) {
    std::fprintf(out, "  BYTES IN : %8s (%s%% of total bytes in)\n",
                 byte_figure(area.bytes_in).c_str(),
                 share_of_total(area.bytes_in, total_bytes_in).c_str());
    std::fprintf(out, "  BYTES OUT: %8s\n", byte_figure(area.bytes_out).c_str());
    std::fprintf(out, "   MSGS IN : %8s (%s%% of total msgs in)\n",
                 decimal_text(area.msgs_in).c_str(),
                 share_of_total(area.msgs_in, total_msgs_in).c_str());
    std::fprintf(out, "   MSGS OUT: %8s\n\n", decimal_text(area.msgs_out).c_str());
}

// The node's part of the area's outbound traffic times the area's part of all
// inbound traffic, as a percentage; the order of evaluation is fixed.
double cost_share(std::uint64_t node_out, std::uint64_t area_out, std::uint64_t area_in,
                  std::uint64_t total_in) {
    // Example: a node with 30 of the area's 120 outbound, in an area with 50 of 200 inbound, gets
    // 0.25 * 0.25 * 100 = 6.25. Both divisors must be non-zero; write_area_section sees to that.
    const double node_part = static_cast<double>(node_out) / static_cast<double>(area_out);
    const double area_part = static_cast<double>(area_in) / static_cast<double>(total_in);
    return (node_part * area_part) * 100.0;
}

// The two part columns are truncated by integer division, while the two cost columns are rounded
// by printf: 2 of 3 prints as 66.66% in a part column, but a cost of two thirds prints as 66.67%.
void write_node_row(std::FILE* out, const AreaEntry& area, const AreaNode& node, double bytes_cost,
                    double msgs_cost) {
    std::fprintf(out, "   %-15s %8s %6s %3s.%02u%% %3s.%02u%% %6.02f%% %6.02f%%\n",
                 format_address(node.address).c_str(), byte_figure(node.bytes_out).c_str(),
                 decimal_text(node.msgs_out).c_str(),
                 decimal_text(percent_whole(node.bytes_out, area.bytes_out)).c_str(),
                 percent_hundredths(node.bytes_out, area.bytes_out),
                 decimal_text(percent_whole(node.msgs_out, area.msgs_out)).c_str(),
                 percent_hundredths(node.msgs_out, area.msgs_out), bytes_cost, msgs_cost);
}

void write_node_table(std::FILE* out, const AreaEntry& area, TrafficTables& tables,
                      std::uint64_t total_bytes_in, std::uint64_t total_msgs_in) {
    std::fputs("   Node            Byte Out MsgOut % Bytes %  Msgs % TBCst % TMCst\n", out);
    std::fputs("   --------------- -------- ------ ------- ------- ------- -------\n", out);
    for (const AreaNode& node : area.nodes_newest_first()) {
        const double bytes_cost =
            cost_share(node.bytes_out, area.bytes_out, area.bytes_in, total_bytes_in);
        const double msgs_cost =
            cost_share(node.msgs_out, area.msgs_out, area.msgs_in, total_msgs_in);
        write_node_row(out, area, node, bytes_cost, msgs_cost);
        // The row is already printed at this point; a node without a total simply adds nothing to
        // NODE TOTALS. The unrounded doubles are summed, not the printed figures.
        if (NodeTotal* total = tables.find_node_total(node.address)) {
            total->bytes_cost += bytes_cost;
            total->msgs_cost += msgs_cost;
        }
    }
}

void write_area_section(std::FILE* out, const AreaEntry& area, TrafficTables& tables,
                        const Settings& settings, std::uint64_t total_bytes_in,
                        std::uint64_t total_msgs_in) {
    std::fprintf(out, "\nArea %s", area.name.c_str());
    if (area.area_type == passthru_area_type && settings.mark_passthru) std::fputs("->", out);
    std::fputs("\n", out);
    write_area_lines(out, area, total_bytes_in, total_msgs_in);
    // These four are the divisors of the node rows, in cost_share and in the percent functions,
    // which assert a non-zero one. A single 0 among them replaces the whole table with the
    // message, and the area then adds nothing to the node totals.
    if (total_bytes_in == 0 || total_msgs_in == 0 || area.bytes_out == 0 || area.msgs_out == 0) {
        std::fputs("   (No outbound traffic for specified nodes.)\n", out);
        return;
    }
    write_node_table(out, area, tables, total_bytes_in, total_msgs_in);
}

void write_node_totals(std::FILE* out, const TrafficTables& tables) {
    std::fputs("\nNODE TOTALS:\n\n", out);
    std::fputs("   Node             %Bytes % Msgs\n", out);
    std::fputs("   ---------------- ------ ------\n", out);
    for (const NodeTotal& total : tables.node_totals()) {
        // Zero-padded to five characters: 6.25 prints as 06.25%, and 100.00 takes one character
        // more.
        std::fprintf(out, "   %-15s  %05.02f%% %05.02f%%\n", format_address(total.address).c_str(),
                     total.bytes_cost, total.msgs_cost);
    }
}

}  // namespace

void write_report(std::FILE* out, TrafficTables& tables, const Settings& settings,
                  std::uint64_t total_bytes_in, std::uint64_t total_msgs_in) {
    // An ignored area is skipped before its rows are computed, so its costs stay out of NODE
    // TOTALS too.
    for (const AreaEntry& area : tables.areas()) {
        if (is_area_ignored(settings, area.name)) continue;
        write_area_section(out, area, tables, settings, total_bytes_in, total_msgs_in);
    }
    write_node_totals(out, tables);
}

}  // namespace tarnwick
