#pragma once

#include <cstdio>
#include <optional>
#include <vector>

#include "render/html_charts.hpp"
#include "render/line_buffer.hpp"
#include "render/renderer.hpp"

namespace tarnwick {

/// The report as one self-contained HTML5 page: the statistics files and
/// inbound totals, a chart of the NODE TOTALS shares and one of the areas by
/// inbound bytes, the areas' tables, NODE TOTALS and the bill; each area's
/// counts and each node's shares with their change, when the report carries
/// one. Written as the
/// figures come; only the node totals and the largest areas are kept, for the
/// charts at the end. Figures carry the text report's digits, large ones
/// grouped by three with thin spaces.
class HtmlReport final : public ReportRenderer {
  public:
    /// `capacity` is the line buffer's: any size gives the same bytes.
    /// `charset` is that of the area names' bytes 0x80-0xFF.
    explicit HtmlReport(ByteSink out, Charset charset = Charset::latin1,
                        std::size_t capacity = LineBuffer::default_capacity)
        : line_(out, capacity), charset_(charset) {
        areas_.charset = charset;
    }

    void start() override;  ///< the page's head and title
    void report_begins(const ReportOpening& opening) override;
    void area_begins(const AreaFigures& area) override;
    void node_row(const NodeRowFigures& row) override;
    void area_ends(const AreaFigures& area) override;
    void largest_areas(const LargestAreasFigures& areas) override;
    void node_totals_begin() override;
    void node_total(const NodeTotalFigures& total) override;
    void bill(const BillFigures& bill) override;
    void report_ends() override;

  private:
    void count_cell(Wide value);
    void percent_cell(const Percentage& value, std::string_view css_class = "num");
    void percent_cell(const std::optional<Percentage>& value);
    void cost_cell(double value);
    void change_cell(SignedWide change);
    void change_cell(std::int64_t hundredths_change);  ///< of a share
    void area_change_rows(const std::optional<AreaChange>& change);
    void close_node_totals();

    LineBuffer line_;  ///< every byte of the page goes through it
    Charset charset_;
    bool any_area_ = false;
    bool node_totals_open_ = false;
    bool comparing_ = false;  ///< the figures carry their change since a period
    std::vector<ChartedNode> nodes_;
    ChartedAreas areas_;
    ChartedBill charted_bill_;  ///< with a bill, the chart of who pays shows it
};

}  // namespace tarnwick
