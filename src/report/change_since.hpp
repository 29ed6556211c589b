#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "report/past_period.hpp"
#include "report/report_sink.hpp"

namespace tarnwick {

/// Hands the report's figures on with their change since an earlier
/// period: each area's counts and each NODE TOTALS row's shares less that
/// period's. The period is asked for once the statistics files are read,
/// when the report begins, so that it can depend on them (a run's period is
/// named by the newest file); an area is the same area in both when the
/// names differ in ASCII case only, as the statistics files merge them.
class ChangeSince final : public ForwardingSink {
  public:
    using Earlier = std::function<std::optional<PastPeriod>(const ReportOpening& opening)>;

    ChangeSince(ReportSink& next, Earlier earlier)
        : ForwardingSink(next), earlier_(std::move(earlier)) {}

    void report_begins(const ReportOpening& opening) override;
    void area_begins(const AreaFigures& area) override;
    void area_ends(const AreaFigures& area) override;
    void node_total(const NodeTotalFigures& total) override;

  private:
    AreaFigures with_change(const AreaFigures& area) const;

    Earlier earlier_;
    std::optional<PastPeriod> period_;
    std::unordered_map<std::string, const PastArea*> areas_;    ///< by the folded name
    std::unordered_map<std::uint64_t, const PastNode*> nodes_;  ///< by address_key
};

}  // namespace tarnwick
