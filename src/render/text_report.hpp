#pragma once

#include <cstdio>
#include <utility>

#include "render/line_buffer.hpp"
#include "render/renderer.hpp"

namespace tarnwick {

/// The EchoMail Flow Report as text, printed as the printf family prints it.
class TextReport final : public ReportRenderer {
  public:
    /// `mark_passthru` (the "/f" switch) puts "->" after a pass-through area's
    /// name. `capacity` is the line buffer's: any size gives the same bytes.
    /// `name_form`, when given, writes area names instead of their bytes as
    /// read.
    TextReport(ByteSink out, bool mark_passthru,
               std::size_t capacity = LineBuffer::default_capacity, NameForm name_form = {})
        : out_(out),
          line_(out, capacity),
          mark_passthru_(mark_passthru),
          name_form_(std::move(name_form)) {}

    void start() override;  ///< the title line, and the report's own title when given
    void report_begins(const ReportOpening&) override {}
    void area_begins(const AreaFigures& area) override;
    void node_row(const NodeRowFigures& row) override;
    void area_ends(const AreaFigures& area) override;
    void node_totals_begin() override;
    void node_total(const NodeTotalFigures& total) override;
    void bill(const BillFigures& bill) override;
    void report_ends() override;

    /// Hands what is gathered to the sink now, so that a caller can tell
    /// which bytes each call wrote.
    void hand_over() { line_.flush(); }

  private:
    ByteSink out_;
    LineBuffer line_;  ///< every byte of the report goes through it
    bool mark_passthru_;
    NameForm name_form_;
};

}  // namespace tarnwick
