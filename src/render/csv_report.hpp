#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "render/line_buffer.hpp"
#include "render/renderer.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The report as one CSV table (RFC 4180 quoting, "\n" line ends): a header
/// row, a `total` row, an `area` row per area followed by its `node` rows,
/// and a `node_total` row per NODE TOTALS row. Fields that do not apply to a
/// record are empty.
class CsvReport final : public ReportRenderer {
  public:
    /// `charset` reads the bytes 0x80-0xFF of area names. `capacity` is the
    /// line buffer's: any size gives the same bytes.
    explicit CsvReport(ByteSink out, Charset charset = Charset::latin1,
                       std::size_t capacity = LineBuffer::default_capacity)
        : line_(out, capacity), charset_(charset) {}

    void start() override {}
    void report_begins(const ReportOpening& opening) override;
    void area_begins(const AreaFigures& area) override;
    void node_row(const NodeRowFigures& row) override;
    void area_ends(const AreaFigures&) override {}
    void node_totals_begin() override {}
    void node_total(const NodeTotalFigures& total) override;
    void bill(const BillFigures& bill) override;
    void report_ends() override;

  private:
    void share_field(const std::optional<Percentage>& share);

    LineBuffer line_;         ///< every byte of the table goes through it
    Charset charset_;         ///< of the area names
    std::string area_field_;  ///< the current area's name, quoted as needed
};

}  // namespace tarnwick
