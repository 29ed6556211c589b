/*
 * Looks up the earlier period when the report begins, indexes its areas and nodes, then adds a
 * change to copies of the passing figures before forwarding them. Without an earlier period,
 * everything is forwarded as it came.
 */
#include "report/change_since.hpp"

#include "tool/ascii_case.hpp"

namespace tarnwick {

void ChangeSince::report_begins(const ReportOpening& opening) {
    period_ = earlier_(opening);
    if (!period_) {
        ForwardingSink::report_begins(opening);
        return;
    }
    // The maps point into the vectors of period_, which must stay unchanged while they are in use.
    // Of two areas with the same folded name, emplace keeps the first.
    for (const PastArea& area : period_->areas) areas_.emplace(folded_ascii(area.name), &area);
    for (const PastNode& node : period_->nodes) nodes_.emplace(address_key(node.address), &node);
    ReportOpening compared = opening;
    compared.previous_period = period_->label;
    ForwardingSink::report_begins(compared);
}

AreaFigures ChangeSince::with_change(const AreaFigures& area) const {
    AreaFigures compared = area;
    // An area the earlier period lacks is passed on with its change untouched.
    if (const auto found = areas_.find(folded_ascii(area.name)); found != areas_.end()) {
        compared.change =
            change_between({area.bytes_in, area.bytes_out, area.msgs_in, area.msgs_out},
                           counts_of(*found->second));
    }
    return compared;
}

void ChangeSince::area_begins(const AreaFigures& area) {
    ForwardingSink::area_begins(period_ ? with_change(area) : area);
}

void ChangeSince::area_ends(const AreaFigures& area) {
    ForwardingSink::area_ends(period_ ? with_change(area) : area);
}

void ChangeSince::node_total(const NodeTotalFigures& total) {
    if (!period_) {
        ForwardingSink::node_total(total);
        return;
    }
    NodeTotalFigures compared = total;
    if (const auto found = nodes_.find(address_key(total.address)); found != nodes_.end()) {
        // Shares are subtracted in hundredths: 12.50 now against 10.25 before gives 225.
        compared.change = change_between(total.bytes_cost, total.msgs_cost, *found->second);
    }
    ForwardingSink::node_total(compared);
}

}  // namespace tarnwick
