#pragma once

// The report's lines rendered two ways: with snprintf and the report's own
// formats, which define its bytes, and through the text and CSV renderers,
// which build them with LineBuffer's appenders. The unit tests and the fuzz
// target compare the two byte for byte.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "format/node_address.hpp"
#include "printed_address.hpp"
#include "render/escape.hpp"
#include "render/renderer.hpp"
#include "report/percent.hpp"
#include "report/wide.hpp"

namespace tarnwick::testing {

// The report's numbers as text, written the plain way for comparing.

/// Decimal digits of a value, no padding: printf has no conversion for 128 bits.
inline std::string decimal_text(Wide value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    std::ranges::reverse(digits);
    return digits;
}

/// A byte counter held in hundreds, as the byte figure it stands for:
/// appending two zeros, which never overflows.
inline std::string byte_figure(std::uint64_t hundreds) {
    return hundreds == 0 ? "0" : decimal_text(hundreds) + "00";
}

/// "WW.HH" with the whole part zero-padded to two digits, as "%02d.%02d" prints it.
inline std::string percent_text(const Percentage& percentage) {
    std::string whole = decimal_text(percentage.whole);
    if (whole.size() < 2) whole.insert(0, 1, '0');
    char hundredths[4];
    std::snprintf(hundredths, sizeof hundredths, "%02u", percentage.hundredths);
    return whole + "." + hundredths;
}

/// A percentage as the machine-readable forms write it: "W.HH".
inline std::string percentage_number(const Percentage& percentage) {
    char hundredths[4];
    std::snprintf(hundredths, sizeof hundredths, "%02u", percentage.hundredths);
    return decimal_text(percentage.whole) + "." + hundredths;
}

/// "%.2f" of a cost share.
inline std::string cost_number(double share) {
    char text[400];  // DBL_MAX has 309 digits before the point
    std::snprintf(text, sizeof text, "%.2f", share);
    return text;
}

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
    std::uint64_t bytes_out = 0;  ///< hundreds of bytes, as the files count them
    std::uint64_t msgs_out = 0;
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
        printed_address(row.address).c_str(), byte_figure(row.bytes_out).c_str(),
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
                      printed_address(row.address).c_str(), row.bytes_cost, row.msgs_cost);
    return printed_line(line, length);
}

inline std::string printed_share(std::uint64_t part, std::uint64_t total) {
    return total == 0 ? "--.--" : percent_text(percent_of(part, total));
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

// The same lines through the report's own renderers, which build them in
// their line buffers without printf.

inline void render_node_row(ReportRenderer& report, const NodeRowFigures& row) {
    report.node_row({row.address, Wide{row.bytes_out} * 100, row.msgs_out,
                     percent_of(row.bytes_out, row.area_bytes_out),
                     percent_of(row.msgs_out, row.area_msgs_out), row.bytes_cost, row.msgs_cost});
}

inline void render_node_total(ReportRenderer& report, const NodeTotalFigures& row) {
    report.node_total(
        {row.address, row.bytes_cost, row.msgs_cost, Wide{row.bytes_out} * 100, row.msgs_out});
}

inline std::optional<Percentage> share_of(std::uint64_t part, std::uint64_t total) {
    if (total == 0) return std::nullopt;
    return percent_of(part, total);
}

/// The area's heading and four lines, and the note of an area without a node
/// table; or the area's row of a table.
inline void render_area_lines(ReportRenderer& report, const AreaFigures& area) {
    tarnwick::AreaFigures figures;
    figures.name = area.name;
    figures.passthru = area.marked;
    figures.bytes_in = Wide{area.bytes_in} * 100;
    figures.bytes_out = Wide{area.bytes_out} * 100;
    figures.msgs_in = area.msgs_in;
    figures.msgs_out = area.msgs_out;
    figures.bytes_in_share = share_of(area.bytes_in, area.total_bytes_in);
    figures.msgs_in_share = share_of(area.msgs_in, area.total_msgs_in);
    figures.has_node_table = false;
    report.area_begins(figures);
}

// The CSV table's rows of the same figures: the one writer of numbers fills
// the fields that fprintf filled with "%s" of the texts above. A node row
// names the area of the last area row, with no area row before it none.

inline std::string share_number(std::uint64_t part, std::uint64_t total) {
    return total == 0 ? "" : percentage_number(percent_of(part, total));
}

inline std::string printed_csv_node_row(const NodeRowFigures& row,
                                        const std::string& area_name = "") {
    char line[printed_line_room];
    const int length = std::snprintf(
        line, sizeof line, "node,%s,,%s,,,%s,%s,%s,%s,%s,%s,\n",
        csv_field(area_name, Charset::latin1).c_str(), printed_address(row.address).c_str(),
        byte_figure(row.bytes_out).c_str(), decimal_text(row.msgs_out).c_str(),
        percentage_number(percent_of(row.bytes_out, row.area_bytes_out)).c_str(),
        percentage_number(percent_of(row.msgs_out, row.area_msgs_out)).c_str(),
        cost_number(row.bytes_cost).c_str(), cost_number(row.msgs_cost).c_str());
    return printed_line(line, length);
}

inline std::string printed_csv_node_total(const NodeTotalFigures& row) {
    char line[printed_line_room];
    const int length =
        std::snprintf(line, sizeof line, "node_total,,,%s,,,%s,%s,,,%s,%s,\n",
                      printed_address(row.address).c_str(), byte_figure(row.bytes_out).c_str(),
                      decimal_text(row.msgs_out).c_str(), cost_number(row.bytes_cost).c_str(),
                      cost_number(row.msgs_cost).c_str());
    return printed_line(line, length);
}

inline std::string printed_csv_area_row(const AreaFigures& area) {
    char line[printed_line_room];
    const int length =
        std::snprintf(line, sizeof line, "area,%s,%d,,%s,%s,%s,%s,%s,%s,,,\n",
                      csv_field(area.name, Charset::latin1).c_str(), area.marked ? 1 : 0,
                      byte_figure(area.bytes_in).c_str(), decimal_text(area.msgs_in).c_str(),
                      byte_figure(area.bytes_out).c_str(), decimal_text(area.msgs_out).c_str(),
                      share_number(area.bytes_in, area.total_bytes_in).c_str(),
                      share_number(area.msgs_in, area.total_msgs_in).c_str());
    return printed_line(line, length);
}

}  // namespace tarnwick::testing
