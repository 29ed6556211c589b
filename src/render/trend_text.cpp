/*
 * Lays the trend out as plain text tables in two passes: the first measures the cells of a kind of
 * table, the second builds the same cells again and prints them. TextColumns carries the widths
 * from one pass to the other, so fitting has to be finished before the first heading is printed.
 * The period column is measured once from the labels and shared by the period, area and node
 * tables.
 */
#include "render/trend_text.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "render/line_buffer.hpp"
#include "render/trend_cells.hpp"
#include "tool/typed_text.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

// Measuring and writing both use this form; with different ones, the padding would no longer match
// the printed cells.
const CellForm text_form{};

/// Tables that share their columns: a period column as wide as the longest
/// label, then one column per heading as wide as its widest cell.
class TextColumns {
  public:
    TextColumns(std::size_t period_width, std::span<const std::string_view> headings)
        : period_width_(period_width), headings_(headings) {
        // Starting from the headings keeps a column at least as wide as its heading, even when its
        // cells are all shorter.
        for (const std::string_view heading : headings) widths_.push_back(heading.size());
    }

    // Widens the columns to hold these cells and never narrows them. There may be no more cells
    // than headings, as the widths are indexed without a check.
    void fit(const std::vector<TrendCell>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            widths_[i] = std::max(widths_[i], cell_length(cells[i], text_form));
        }
    }

    void heading(LineBuffer& line) const {
        line.text("   ");
        line.left("Period", period_width_);
        for (std::size_t i = 0; i < widths_.size(); ++i) {
            line.text(" ");
            line.right(headings_[i], widths_[i]);
        }
        line.text("\n   ");
        line.text(std::string(period_width_, '-'));
        for (const std::size_t width : widths_) {
            line.text(" ");
            line.text(std::string(width, '-'));
        }
        line.text("\n");
    }

    // A label is padded by its characters, not its bytes.
    void row(LineBuffer& line, std::string_view label, const std::vector<TrendCell>& cells) const {
        line.text("   ");
        line.text(label);
        // The minimum keeps the unsigned subtraction from wrapping: in a column of 8, a label of 6
        // characters gets 2 spaces and one of 9 gets none.
        line.right("", period_width_ - std::min(period_width_, character_count(label)));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            line.text(" ");
            // This subtraction has no such minimum: it relies on the same cells having gone
            // through fit before, which makes the width at least the cell's length.
            line.right("", widths_[i] - cell_length(cells[i], text_form));
            write_cell(line, cells[i], text_form);
        }
        line.text("\n");
    }

  private:
    std::size_t period_width_;
    std::span<const std::string_view> headings_;
    std::vector<std::size_t> widths_;
};

std::size_t period_width(const TrendFigures& trend) {
    std::size_t width = std::string_view("Period").size();
    for (const TrendPeriod& period : trend.periods) {
        width = std::max(width, character_count(period.label));
    }
    return width;
}

void write_periods(LineBuffer& line, const TrendFigures& trend, std::size_t label_width) {
    // A billed trend has a third column. The headings taken here and the cells from period_cells
    // depend on the same flag and have to agree in number.
    TextColumns columns(label_width, std::span(period_headings).first(trend.billed ? 3 : 2));
    for (const TrendPeriod& period : trend.periods) {
        columns.fit(period_cells(period, trend.billed));
    }
    line.text("\nPERIODS:\n\n");
    columns.heading(line);
    for (const TrendPeriod& period : trend.periods) {
        columns.row(line, period.label, period_cells(period, trend.billed));
    }
    // With 5 periods recorded and 12 asked for, the note reads "The history holds 5 periods; 12
    // were asked for."
    if (trend.periods.size() < trend.asked) {
        line.text("\n   (The history holds ");
        line.decimal(trend.periods.size());
        line.text(trend.periods.size() == 1 ? " period; " : " periods; ");
        line.decimal(trend.asked);
        line.text(" were asked for.)\n");
    }
}

void write_areas(LineBuffer& line, const TrendFigures& trend, std::size_t label_width) {
    TextColumns columns(label_width, area_headings);
    for (const AreaTrend& area : trend.areas) {
        // The points of all areas are measured before any table is printed, so a wide figure in
        // the last area also widens the first table.
        for (const auto& point : area.points) columns.fit(area_cells(point));
    }
    for (const AreaTrend& area : trend.areas) {
        // "Area %s": the name up to a NUL byte, as the report prints it.
        line.text("\nArea ");
        // Without a NUL, find returns npos and substr takes the whole name.
        line.text(std::string_view(area.name).substr(0, area.name.find('\0')));
        line.text("\n\n");
        columns.heading(line);
        // Points are matched to periods by index alone, so each area needs a point, if only an
        // empty one, for every period.
        for (std::size_t p = 0; p < trend.periods.size(); ++p) {
            columns.row(line, trend.periods[p].label, area_cells(area.points[p]));
        }
    }
}

void write_nodes(LineBuffer& line, const TrendFigures& trend, std::size_t label_width) {
    // A bill adds two columns to a node's table, where it adds one to the periods' table.
    TextColumns columns(label_width, std::span(node_headings).first(trend.billed ? 6 : 4));
    for (const NodeTrend& node : trend.nodes) {
        for (const auto& point : node.points) columns.fit(node_cells(point, trend.billed));
    }
    for (const NodeTrend& node : trend.nodes) {
        line.text("\nNode ");
        line.address(node.address);
        line.text("\n\n");
        columns.heading(line);
        for (std::size_t p = 0; p < trend.periods.size(); ++p) {
            columns.row(line, trend.periods[p].label, node_cells(node.points[p], trend.billed));
        }
    }
}

}  // namespace

void write_text_trend(ByteSink out, const TrendFigures& trend, std::string_view title) {
    LineBuffer line(out);
    line.text("\n * Tarnwick v");
    line.text(program_version);
    line.text(" EchoMail Flow Trend *\n");
    if (!title.empty()) {
        line.text(" * ");
        line.text(title);
        line.text(" *\n");
    }
    const std::size_t label_width = period_width(trend);
    write_periods(line, trend, label_width);
    write_areas(line, trend, label_width);
    write_nodes(line, trend, label_width);
    line.flush();
}

}  // namespace tarnwick
