#pragma once

// The report's lines rendered two ways: with snprintf and the report's own
// formats, as the flow report writes them today, and with LineBuffer's
// appenders. The unit tests and the fuzz target compare the two byte for byte.

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "config/node_address.hpp"
#include "report/percent.hpp"
#include "report/render/line_buffer.hpp"

namespace tarnwick::testing {

/// The figures of one node table row; byte counts are in hundreds.
struct NodeRowFigures {
    NodeAddress address;
    std::uint64_t bytes_out = 0;
    std::uint64_t msgs_out = 0;
    std::uint64_t area_bytes_out = 1;  ///< never 0
    std::uint64_t area_msgs_out = 1;   ///< never 0
    double bytes_cost = 0.0;
    double msgs_cost = 0.0;
};

/// The figures of one NODE TOTALS row.
struct NodeTotalFigures {
    NodeAddress address;
    double bytes_cost = 0.0;
    double msgs_cost = 0.0;
};

/// The figures of an area's heading and its four traffic lines; a total of
/// 0 shows "--.--" for the area's share of it.
struct AreaFigures {
    std::string name;  ///< without NUL bytes, as areas are named
    bool marked = false;
    std::uint64_t bytes_in = 0;
    std::uint64_t bytes_out = 0;
    std::uint64_t msgs_in = 0;
    std::uint64_t msgs_out = 0;
    std::uint64_t total_bytes_in = 0;
    std::uint64_t total_msgs_in = 0;
};

// Longer than any line below can get: two doubles of 313 characters and a
// handful of at most 39-digit numbers.
inline constexpr std::size_t printed_line_room = 2048;

inline std::string printed_line(const char* line, int length) {
    if (length < 0 || static_cast<std::size_t>(length) >= printed_line_room) {
        throw std::length_error("printed line does not fit");
    }
    return std::string(line, static_cast<std::size_t>(length));
}

inline std::string printed_node_row(const NodeRowFigures& row) {
    char line[printed_line_room];
    const int length = std::snprintf(
        line, sizeof line, "   %-15s %8s %6s %3s.%02u%% %3s.%02u%% %6.02f%% %6.02f%%\n",
        format_address(row.address).c_str(), byte_figure(row.bytes_out).c_str(),
        decimal_text(row.msgs_out).c_str(),
        decimal_text(percent_whole(row.bytes_out, row.area_bytes_out)).c_str(),
        percent_hundredths(row.bytes_out, row.area_bytes_out),
        decimal_text(percent_whole(row.msgs_out, row.area_msgs_out)).c_str(),
        percent_hundredths(row.msgs_out, row.area_msgs_out), row.bytes_cost, row.msgs_cost);
    return printed_line(line, length);
}

inline std::string printed_node_total(const NodeTotalFigures& row) {
    char line[printed_line_room];
    const int length =
        std::snprintf(line, sizeof line, "   %-15s  %05.02f%% %05.02f%%\n",
                      format_address(row.address).c_str(), row.bytes_cost, row.msgs_cost);
    return printed_line(line, length);
}

inline std::string printed_share(std::uint64_t part, std::uint64_t total) {
    return total == 0 ? "--.--" : percent_text(part, total);
}

inline std::string printed_area_lines(const AreaFigures& area) {
    char line[printed_line_room];
    std::string text;
    text += printed_line(line, std::snprintf(line, sizeof line, "\nArea %s", area.name.c_str()));
    if (area.marked) text += "->";
    text += "\n";
    text += printed_line(
        line, std::snprintf(line, sizeof line, "  BYTES IN : %8s (%s%% of total bytes in)\n",
                            byte_figure(area.bytes_in).c_str(),
                            printed_share(area.bytes_in, area.total_bytes_in).c_str()));
    text += printed_line(line, std::snprintf(line, sizeof line, "  BYTES OUT: %8s\n",
                                             byte_figure(area.bytes_out).c_str()));
    text += printed_line(
        line, std::snprintf(line, sizeof line, "   MSGS IN : %8s (%s%% of total msgs in)\n",
                            decimal_text(area.msgs_in).c_str(),
                            printed_share(area.msgs_in, area.total_msgs_in).c_str()));
    text += printed_line(line, std::snprintf(line, sizeof line, "   MSGS OUT: %8s\n\n",
                                             decimal_text(area.msgs_out).c_str()));
    return text;
}

// A byte counter in hundreds as the figure it stands for: the product never
// overflows 128 bits, and 0 stays "0".
inline Wide byte_value(std::uint64_t hundreds) { return Wide{hundreds} * 100; }

inline void buffer_percent(LineBuffer& line, std::uint64_t part, std::uint64_t whole) {
    line.right_decimal(percent_whole(part, whole), 3);
    line.text(".");
    line.zero_padded(percent_hundredths(part, whole), 2);
    line.text("% ");
}

inline void buffer_node_row(LineBuffer& line, const NodeRowFigures& row) {
    line.text("   ");
    line.left_address(row.address, 15);
    line.text(" ");
    line.right_decimal(byte_value(row.bytes_out), 8);
    line.text(" ");
    line.right_decimal(row.msgs_out, 6);
    line.text(" ");
    buffer_percent(line, row.bytes_out, row.area_bytes_out);
    buffer_percent(line, row.msgs_out, row.area_msgs_out);
    line.fixed(row.bytes_cost, 6);
    line.text("% ");
    line.fixed(row.msgs_cost, 6);
    line.text("%\n");
}

inline void buffer_node_total(LineBuffer& line, const NodeTotalFigures& row) {
    line.text("   ");
    line.left_address(row.address, 15);
    line.text("  ");
    line.zero_padded_fixed(row.bytes_cost, 5);
    line.text("% ");
    line.zero_padded_fixed(row.msgs_cost, 5);
    line.text("%\n");
}

// percent_text's "WW.HH", or "--.--" against a total of 0.
inline void buffer_share(LineBuffer& line, std::uint64_t part, std::uint64_t total) {
    if (total == 0) {
        line.text("--.--");
        return;
    }
    line.zero_padded(percent_whole(part, total), 2);
    line.text(".");
    line.zero_padded(percent_hundredths(part, total), 2);
}

inline void buffer_area_lines(LineBuffer& line, const AreaFigures& area) {
    line.text("\nArea ");
    line.text(area.name);
    if (area.marked) line.text("->");
    line.text("\n  BYTES IN : ");
    line.right_decimal(byte_value(area.bytes_in), 8);
    line.text(" (");
    buffer_share(line, area.bytes_in, area.total_bytes_in);
    line.text("% of total bytes in)\n  BYTES OUT: ");
    line.right_decimal(byte_value(area.bytes_out), 8);
    line.text("\n   MSGS IN : ");
    line.right_decimal(area.msgs_in, 8);
    line.text(" (");
    buffer_share(line, area.msgs_in, area.total_msgs_in);
    line.text("% of total msgs in)\n   MSGS OUT: ");
    line.right_decimal(area.msgs_out, 8);
    line.text("\n\n");
}

}  // namespace tarnwick::testing
