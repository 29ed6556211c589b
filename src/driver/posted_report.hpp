#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "post/report_parts.hpp"
#include "render/renderer.hpp"
#include "render/text_report.hpp"

namespace tarnwick {

/// The text report on its way into the parts of a posting: each section it
/// writes (the title, an area, NODE TOTALS, the bill) is handed to `parts`
/// with its heading block and the heading a part that goes on with it
/// opens with, "Area NAME (continued)" and the column headings.
class PostedReport final : public ReportRenderer {
  public:
    /// `text` writes its bytes into `written`, which this empties as it
    /// hands them on.
    PostedReport(std::unique_ptr<TextReport> text, std::string& written, ReportParts& parts)
        : text_(std::move(text)), written_(written), parts_(parts) {}

    void start() override;
    void report_begins(const ReportOpening& opening) override { text_->report_begins(opening); }
    void area_begins(const AreaFigures& area) override;
    void node_row(const NodeRowFigures& row) override;
    void area_ends(const AreaFigures& area) override { text_->area_ends(area); }
    void largest_areas(const LargestAreasFigures& largest) override {
        text_->largest_areas(largest);
    }
    void node_totals_begin() override;
    void node_total(const NodeTotalFigures& total) override;
    void bill(const BillFigures& bill) override;
    void report_ends() override;

  private:
    /// What the text report wrote since the last call.
    std::string taken();
    /// Opens a section headed by the first `heading_lines` lines of what was
    /// written (all of it for 0), the rest its lines; the last
    /// `column_lines` lines of the heading are its column headings.
    void begin_section(ReportParts::Place place, std::size_t heading_lines,
                       std::size_t column_lines);
    void add_lines() { parts_.add_lines(taken()); }

    std::unique_ptr<TextReport> text_;
    std::string& written_;
    ReportParts& parts_;
};

/// What opens a part that goes on with a section headed by `heading`: its
/// title line marked "(continued)", an empty line, and the last
/// `column_lines` lines of the heading.
std::string continued_heading(std::string_view heading, std::size_t column_lines);

}  // namespace tarnwick
