#pragma once

#include "report/report_sink.hpp"

namespace tarnwick {

/// Hands every figure on to the report's sink and notes a bill that no node
/// pays: the report then says "(No node to bill.)", which --strict counts.
class PayerWatch final : public ReportSink {
  public:
    explicit PayerWatch(ReportSink& report) : report_(report) {}

    bool bill_without_payer() const { return bill_without_payer_; }

    void report_begins(const ReportOpening& opening) override { report_.report_begins(opening); }
    void area_begins(const AreaFigures& area) override { report_.area_begins(area); }
    void node_row(const NodeRowFigures& row) override { report_.node_row(row); }
    void area_ends(const AreaFigures& area) override { report_.area_ends(area); }
    void largest_areas(const LargestAreasFigures& largest) override {
        report_.largest_areas(largest);
    }
    void node_totals_begin() override { report_.node_totals_begin(); }
    void node_total(const NodeTotalFigures& total) override { report_.node_total(total); }
    void bill(const BillFigures& bill) override {
        bill_without_payer_ = bill.payers.empty();
        report_.bill(bill);
    }
    void report_ends() override { report_.report_ends(); }

  private:
    ReportSink& report_;
    bool bill_without_payer_ = false;
};

}  // namespace tarnwick
