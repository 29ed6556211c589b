#pragma once

#include <optional>
#include <vector>

#include "history/period_record.hpp"
#include "report/report_sink.hpp"

namespace tarnwick {

/// Hands the report's figures on and keeps what the history records of
/// them beyond the tables: the NODE TOTALS rows and the bill. A hub has
/// far fewer nodes than area nodes, so both are small.
class KeptFigures final : public ForwardingSink {
  public:
    explicit KeptFigures(ReportSink& report) : ForwardingSink(report) {}

    void node_total(const NodeTotalFigures& total) override {
        node_totals_.push_back(total);
        ForwardingSink::node_total(total);
    }
    void bill(const BillFigures& bill) override {
        RecordedBill& kept = bill_.emplace();
        kept.request = {
            bill.units, bill.decimals, bill.by, {bill.excluded.begin(), bill.excluded.end()}};
        kept.payers.assign(bill.payers.begin(), bill.payers.end());
        ForwardingSink::bill(bill);
    }

    const std::vector<NodeTotalFigures>& node_totals() const { return node_totals_; }
    /// The bill, when the report had one.
    const RecordedBill* bill() const { return bill_ ? &*bill_ : nullptr; }

  private:
    std::vector<NodeTotalFigures> node_totals_;
    std::optional<RecordedBill> bill_;
};

}  // namespace tarnwick
