/*
 * Writes the trend as a single flat CSV table in which title, period, area and node records share
 * one set of columns. Area and node figures come from the same cell builders as the other trend
 * output, but are picked by index into the header's order. The period labels are quoted once,
 * while the period rows are written, and reused by index for the areas and then the nodes, so the
 * periods must come first.
 */
#include "render/trend_csv.hpp"

#include <string>

#include "render/escape.hpp"
#include "render/line_buffer.hpp"
#include "render/trend_cells.hpp"

namespace tarnwick {
namespace {

// Eighteen columns, so every record below has to come to 17 commas. A new column means changing
// each kind of row.
constexpr std::string_view header =
    "record,period,area,node,bytes_in,msgs_in,bytes_out,msgs_out,bytes_cost_percent,"
    "msgs_cost_percent,amount,bytes_in_change,msgs_in_change,bytes_out_change,msgs_out_change,"
    "bytes_cost_percent_change,msgs_cost_percent_change,amount_change\n";

// Numbers as a reader parses them: no "+", and nothing where there is none.
const CellForm csv_form{"", {}, false};

// Puts a comma before each cell, so the caller ends the preceding field without one. An empty cell
// leaves just its comma.
void fields(LineBuffer& line, std::initializer_list<TrendCell> cells) {
    for (const TrendCell& cell : cells) {
        line.text(",");
        write_cell(line, cell, csv_form);
    }
}

}  // namespace

void write_csv_trend(ByteSink out, const TrendFigures& trend, Charset charset,
                     std::string_view title) {
    LineBuffer line(out);
    line.text(header);
    // The title stands in the first field that takes text.
    if (!title.empty()) {
        line.text("title,");
        line.text(csv_field(title, Charset::utf8));
        line.text(",,,,,,,,,,,,,,,,\n");
    }
    std::vector<std::string> labels;
    for (const TrendPeriod& period : trend.periods) {
        labels.push_back(csv_field(period.label, Charset::utf8));
        line.text("period,");
        line.text(labels.back());
        line.text(",,");
        // Seven cells reach as far as the amount column; the commas after them stand for the seven
        // change columns.
        fields(line, {CountCell{period.total_bytes_in},
                      CountCell{period.total_msgs_in},
                      {},
                      {},
                      {},
                      {},
                      period.bill ? TrendCell{*period.bill} : TrendCell{}});
        line.text(",,,,,,,\n");
    }
    for (const AreaTrend& area : trend.areas) {
        const std::string name = csv_field(area.name, charset);
        for (std::size_t p = 0; p < trend.periods.size(); ++p) {
            // A period without the area gets no row at all, rather than a row of empty fields.
            if (!area.points[p]) continue;
            const std::vector<TrendCell> cells = area_cells(area.points[p]);
            line.text("area,");
            line.text(labels[p]);
            line.text(",");
            line.text(name);
            // Closes the area name; the node field stays empty, as fields begins with its own
            // comma.
            line.text(",");
            // In the header's order: the counts, then their changes.
            fields(line, {cells[0],
                          cells[4],
                          cells[2],
                          cells[6],
                          {},
                          {},
                          {},
                          cells[1],
                          cells[5],
                          cells[3],
                          cells[7],
                          {},
                          {},
                          {}});
            line.text("\n");
        }
    }
    for (const NodeTrend& node : trend.nodes) {
        for (std::size_t p = 0; p < trend.periods.size(); ++p) {
            if (!node.points[p]) continue;
            // Always asks for the billed layout, since cells[4] and cells[5] are read below;
            // without a bill they are simply empty.
            const std::vector<TrendCell> cells = node_cells(node.points[p], true);
            line.text("node,");
            line.text(labels[p]);
            line.text(",,");
            line.address(node.address);
            fields(line, {{},
                          {},
                          {},
                          {},
                          cells[0],
                          cells[2],
                          cells[4],
                          {},
                          {},
                          {},
                          {},
                          cells[1],
                          cells[3],
                          cells[5]});
            line.text("\n");
        }
    }
    line.flush();
}

}  // namespace tarnwick
