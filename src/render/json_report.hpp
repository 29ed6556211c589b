#pragma once

#include <cstdio>
#include <span>

#include "render/renderer.hpp"
#include "report/stat_file_outcome.hpp"

namespace tarnwick {

/// The report as one JSON document: the run's statistics files and whether
/// each could be opened, the inbound totals, the areas with their node rows,
/// and NODE TOTALS. Percentages carry the text report's digits.
class JsonReport final : public ReportRenderer {
  public:
    /// `stat_files` is filled while the files are read; it is looked at when
    /// the figures begin.
    JsonReport(std::FILE* out, const StatFileOutcomes& stat_files)
        : out_(out), stat_files_(stat_files) {}

    void start() override {}
    void report_begins(const InboundTotals& totals) override;
    void area_begins(const AreaFigures& area) override;
    void node_row(const NodeRowFigures& row) override;
    void area_ends(const AreaFigures& area) override;
    void node_totals_begin() override;
    void node_total(const NodeTotalFigures& total) override;
    void report_ends() override;

  private:
    void next_item(const char* indent);

    std::FILE* out_;
    const StatFileOutcomes& stat_files_;
    bool first_item_ = true;  ///< of the list being written
};

}  // namespace tarnwick
