#pragma once

#include <cstdio>

#include "render/renderer.hpp"

namespace tarnwick {

/// The report as one CSV table (RFC 4180 quoting, "\n" line ends): a header
/// row, a `total` row, an `area` row per area followed by its `node` rows,
/// and a `node_total` row per NODE TOTALS row. Fields that do not apply to a
/// record are empty.
class CsvReport final : public ReportRenderer {
  public:
    explicit CsvReport(std::FILE* out) : out_(out) {}

    void start() override {}
    void report_begins(const InboundTotals& totals) override;
    void area_begins(const AreaFigures& area) override;
    void node_row(const NodeRowFigures& row) override;
    void area_ends(const AreaFigures&) override {}
    void node_totals_begin() override {}
    void node_total(const NodeTotalFigures& total) override;
    void report_ends() override {}

  private:
    std::FILE* out_;
    std::string area_field_;  ///< the current area's name, quoted as needed
};

}  // namespace tarnwick
