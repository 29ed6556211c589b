#pragma once

// The report's lines rendered two ways: with snprintf and the report's own
// formats, which define its bytes, and through the text renderer, which
// builds them with LineBuffer's appenders. The unit tests and the fuzz target
// compare the two byte for byte.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "format/node_address.hpp"
#include "render/text_report.hpp"
#include "report/percent.hpp"
#include "report/report_model.hpp"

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
    return text + "   (No outbound traffic for specified nodes.)\n";
}

// The same lines through the report's own text renderer, which builds them
// in its line buffer without printf.

inline void render_node_row(TextReport& report, const NodeRowFigures& row) {
    report.node_row({row.address, row.bytes_out, row.msgs_out,
                     percent_of(row.bytes_out, row.area_bytes_out),
                     percent_of(row.msgs_out, row.area_msgs_out), row.bytes_cost, row.msgs_cost});
}

inline void render_node_total(TextReport& report, const NodeTotalFigures& row) {
    report.node_total({row.address, row.bytes_cost, row.msgs_cost});
}

inline std::optional<Percentage> share_of(std::uint64_t part, std::uint64_t total) {
    if (total == 0) return std::nullopt;
    return percent_of(part, total);
}

/// The area's heading and four lines, and the note of an area without a node table.
inline void render_area_lines(TextReport& report, const AreaFigures& area) {
    tarnwick::AreaFigures figures;
    figures.name = area.name;
    figures.passthru = area.marked;
    figures.bytes_in = area.bytes_in;
    figures.bytes_out = area.bytes_out;
    figures.msgs_in = area.msgs_in;
    figures.msgs_out = area.msgs_out;
    figures.bytes_in_share = share_of(area.bytes_in, area.total_bytes_in);
    figures.msgs_in_share = share_of(area.msgs_in, area.total_msgs_in);
    figures.has_node_table = false;
    report.area_begins(figures);
}

}  // namespace tarnwick::testing
