#pragma once

#include <cstdio>
#include <optional>

#include "render/line_buffer.hpp"
#include "render/renderer.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The report as one JSON document: the run's statistics files and whether
/// each could be opened, the inbound totals, the areas with their node rows,
/// and NODE TOTALS, each area and NODE TOTALS row with its change when the
/// report carries one. Percentages carry the text report's digits.
class JsonReport final : public ReportRenderer {
  public:
    /// `charset` reads the bytes 0x80-0xFF of area names. `capacity` is the
    /// line buffer's: any size gives the same bytes.
    explicit JsonReport(ByteSink out, Charset charset = Charset::latin1,
                        std::size_t capacity = LineBuffer::default_capacity)
        : line_(out, capacity), charset_(charset) {}

    void start() override {}
    void report_begins(const ReportOpening& opening) override;
    void area_begins(const AreaFigures& area) override;
    void node_row(const NodeRowFigures& row) override;
    void area_ends(const AreaFigures& area) override;
    void node_totals_begin() override;
    void node_total(const NodeTotalFigures& total) override;
    void bill(const BillFigures& bill) override;
    void report_ends() override;

  private:
    void next_item(std::string_view indent);
    void close_list(std::string_view empty, std::string_view after_items);
    void share(const std::optional<Percentage>& share);
    void area_change(const std::optional<AreaChange>& change);
    void address(const NodeAddress& address);

    LineBuffer line_;            ///< every byte of the document goes through it
    Charset charset_;            ///< of the area names
    bool first_item_ = true;     ///< of the list being written
    bool bill_written_ = false;  ///< the bill closed the node totals' list
    bool comparing_ = false;     ///< the figures carry their change since a period
};

}  // namespace tarnwick
