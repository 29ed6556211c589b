#pragma once

#include <span>
#include <vector>

#include "report/report_sink.hpp"

namespace tarnwick {

/// Hands every figure on to the report's sink, when there is one, and notes
/// what --strict takes for a doubtful bill: one that no node pays (the report
/// then says "(No node to bill.)"), and an excluded address that no row of
/// NODE TOTALS has (most often a typo, which leaves the node it meant paying).
class PayerWatch final : public ReportSink {
  public:
    /// `report` null: the figures are only watched, as a check does.
    PayerWatch(ReportSink* report, std::span<const NodeAddress> excluded)
        : report_(report), excluded_(excluded), excluded_seen_(excluded.size(), false) {}

    bool bill_without_payer() const { return bill_without_payer_; }
    /// The excluded addresses that no NODE TOTALS row had, in the order given.
    std::vector<NodeAddress> excluded_unseen() const {
        std::vector<NodeAddress> unseen;
        for (std::size_t i = 0; i < excluded_.size(); ++i) {
            if (!excluded_seen_[i]) unseen.push_back(excluded_[i]);
        }
        return unseen;
    }

    void report_begins(const ReportOpening& opening) override {
        if (report_) report_->report_begins(opening);
    }
    void area_begins(const AreaFigures& area) override {
        if (report_) report_->area_begins(area);
    }
    void node_row(const NodeRowFigures& row) override {
        if (report_) report_->node_row(row);
    }
    void area_ends(const AreaFigures& area) override {
        if (report_) report_->area_ends(area);
    }
    void largest_areas(const LargestAreasFigures& largest) override {
        if (report_) report_->largest_areas(largest);
    }
    void node_totals_begin() override {
        if (report_) report_->node_totals_begin();
    }
    // The excluded addresses are few, given one by one on the command line.
    void node_total(const NodeTotalFigures& total) override {
        for (std::size_t i = 0; i < excluded_.size(); ++i) {
            if (excluded_[i] == total.address) excluded_seen_[i] = true;
        }
        if (report_) report_->node_total(total);
    }
    void bill(const BillFigures& bill) override {
        bill_without_payer_ = bill.payers.empty();
        if (report_) report_->bill(bill);
    }
    void report_ends() override {
        if (report_) report_->report_ends();
    }

  private:
    ReportSink* report_;
    std::span<const NodeAddress> excluded_;
    std::vector<bool> excluded_seen_;
    bool bill_without_payer_ = false;
};

}  // namespace tarnwick
