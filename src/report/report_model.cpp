#include "report/report_model.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "format/stat_records.hpp"
#include "intake/area_entry.hpp"
#include "report/largest_areas.hpp"
#include "report/totals.hpp"

namespace tarnwick {
namespace {

// With a total of 0 an area's share of it has no value.
std::optional<Percentage> share_of_total(std::uint64_t part, std::uint64_t total) {
    if (total == 0) return std::nullopt;
    return percent_of(part, total);
}

// An area's part of all inbound traffic, bytes and messages: the factors its
// node rows share.
struct InboundParts {
    double bytes = 0.0;
    double msgs = 0.0;
};

InboundParts inbound_parts(const AreaEntry& area, const InboundTotals& totals) {
    return {static_cast<double>(area.bytes_in) / static_cast<double>(totals.bytes_in),
            static_cast<double>(area.msgs_in) / static_cast<double>(totals.msgs_in)};
}

// The node's part of the area's outbound traffic times the area's part of all
// inbound traffic, as a percentage. The order of evaluation decides the last
// bit, and so how a share on a half hundredth prints: keep it.
double cost_share(std::uint64_t node_out, std::uint64_t area_out, double area_part) {
    const double node_part = static_cast<double>(node_out) / static_cast<double>(area_out);
    return (node_part * area_part) * 100.0;
}

// A counter of hundreds of bytes as the bytes it stands for.
Wide bytes_of(std::uint64_t hundreds) { return Wide{hundreds} * 100; }

AreaFigures area_figures(const AreaEntry& area, const OutboundSums& sent,
                         const InboundTotals& totals) {
    AreaFigures figures;
    figures.name = area.name;
    figures.passthru = area.area_type == passthru_area_type;
    figures.bytes_in = bytes_of(area.bytes_in);
    figures.bytes_out = bytes_of(sent.bytes_out);
    figures.msgs_in = area.msgs_in;
    figures.msgs_out = sent.msgs_out;
    figures.bytes_in_share = share_of_total(area.bytes_in, totals.bytes_in);
    figures.msgs_in_share = share_of_total(area.msgs_in, totals.msgs_in);
    // Every division of the node rows has one of these four as divisor.
    figures.has_node_table =
        totals.bytes_in != 0 && totals.msgs_in != 0 && sent.bytes_out != 0 && sent.msgs_out != 0;
    return figures;
}

NodeRowFigures node_row_figures(const OutboundSums& sent, const InboundParts& parts,
                                const NodeAddress& address, const NodeTraffic& node) {
    NodeRowFigures row;
    row.address = address;
    row.bytes_out = bytes_of(node.bytes_out);
    row.msgs_out = node.msgs_out;
    row.bytes_part = percent_of(node.bytes_out, sent.bytes_out);
    row.msgs_part = percent_of(node.msgs_out, sent.msgs_out);
    row.bytes_cost = cost_share(node.bytes_out, sent.bytes_out, parts.bytes);
    row.msgs_cost = cost_share(node.msgs_out, sent.msgs_out, parts.msgs);
    return row;
}

std::size_t node_total_count(const TrafficTables& tables) {
    const auto billed = tables.billed_addresses();
    return static_cast<std::size_t>(billed.end() - billed.begin());
}

struct CostSums {
    double bytes = 0.0;
    double msgs = 0.0;
    std::uint64_t bytes_out = 0;  ///< hundreds of bytes
    std::uint64_t msgs_out = 0;
    bool held = false;  ///< a sum stopped at the largest 64-bit value
};

bool is_excluded(const BillRequest& request, const NodeAddress& address) {
    return std::ranges::find(request.excluded, address) != request.excluded.end();
}

// The bill's figures. The payers, in NODE TOTALS order, are the nodes with a
// share above 0 that are not excluded; `payers` holds their rows for as long
// as the figures are in use.
BillFigures bill_figures(const BillRequest& request, std::span<const NodeTotalFigures> totals,
                         std::vector<BillPayerFigures>& payers) {
    std::vector<double> weights;
    for (const NodeTotalFigures& total : totals) {
        const double weight = request.by == BillWeight::bytes ? total.bytes_cost : total.msgs_cost;
        if (weight > 0.0 && !is_excluded(request, total.address)) {
            payers.push_back({total.address, {}, 0});
            weights.push_back(weight);
        }
    }
    const std::vector<std::uint64_t> scaled = split_weights(weights);
    const std::vector<std::uint64_t> units = split_units(request.units, scaled);
    Wide scaled_sum = 0;
    for (const std::uint64_t weight : scaled) scaled_sum += weight;
    for (std::size_t i = 0; i < payers.size(); ++i) {
        payers[i].units = units[i];
        if (scaled_sum != 0) payers[i].percent = rounded_percent_of_sum(scaled[i], scaled_sum);
    }
    return {request.units, request.decimals, request.by, request.excluded, payers};
}

// The excluded addresses, few and given one by one, that no row has.
std::vector<NodeAddress> without_rows(std::span<const NodeAddress> excluded,
                                      std::span<const NodeTotalFigures> rows) {
    std::vector<NodeAddress> unseen;
    for (const NodeAddress& address : excluded) {
        const auto has_row = [&](const NodeTotalFigures& row) { return row.address == address; };
        if (std::ranges::none_of(rows, has_row)) unseen.push_back(address);
    }
    return unseen;
}

// One pass over the tables in report order. The NODE TOTALS sums are kept in
// an array parallel to the tables' node totals and grow row by row, in the
// order of the rows, so the sums come out the same to the last bit however
// the rows are rendered.
class ReportWalk {
  public:
    ReportWalk(const TrafficTables& tables, const InboundTotals& totals, ReportSink& sink)
        : tables_(tables), totals_(totals), sink_(sink), sums_(node_total_count(tables)) {}

    void area(const AreaEntry& area) {
        const OutboundSums sent = outbound_sums(tables_, area);
        if (sent.held) held_.note({&area, std::nullopt});
        const AreaFigures figures = area_figures(area, sent, totals_);
        sink_.area_begins(figures);
        // The divisions have no divisor of 0 where there is a node table.
        const InboundParts parts =
            figures.has_node_table ? inbound_parts(area, totals_) : InboundParts{};
        for (const AreaNode& node : area.nodes_newest_first()) {
            // Every area node knows where its BilledAddress stands.
            CostSums& sums = sums_[node.node_total];
            const NodeTraffic traffic = tables_.traffic(node);
            add_count(sums.bytes_out, traffic.bytes_out, sums.held);
            add_count(sums.msgs_out, traffic.msgs_out, sums.held);
            if (figures.has_node_table) node_row(sent, parts, node.address, traffic, sums);
        }
        sink_.area_ends(figures);
    }

    /// Hands the NODE TOTALS rows to the sink; `kept`, when given, gets them
    /// too, for the bill.
    void node_totals(std::vector<NodeTotalFigures>* kept) {
        sink_.node_totals_begin();
        std::size_t position = sums_.size();  // billed_addresses() walks from the newest
        for (const BilledAddress& node : tables_.billed_addresses()) {
            const CostSums& sums = sums_[--position];
            if (sums.held) held_.note({nullptr, node.address});
            const NodeTotalFigures row{node.address, sums.bytes, sums.msgs,
                                       bytes_of(sums.bytes_out), sums.msgs_out};
            sink_.node_total(row);
            if (kept) kept->push_back(row);
        }
    }

    const CountOverflows& held() const { return held_; }

  private:
    void node_row(const OutboundSums& sent, const InboundParts& parts, const NodeAddress& address,
                  const NodeTraffic& traffic, CostSums& sums) {
        const NodeRowFigures row = node_row_figures(sent, parts, address, traffic);
        sums.bytes += row.bytes_cost;
        sums.msgs += row.msgs_cost;
        sink_.node_row(row);
    }

    const TrafficTables& tables_;
    const InboundTotals& totals_;
    ReportSink& sink_;
    std::vector<CostSums> sums_;
    CountOverflows held_;
};

}  // namespace

ReportDoubts compute_report(const TrafficTables& tables, const Settings& settings,
                            const StatFileOutcomes& stat_files, ReportSink& sink,
                            const BillRequest* bill) {
    const InboundTotals totals = inbound_totals(tables, settings);
    sink.report_begins({stat_files, bytes_of(totals.bytes_in), totals.msgs_in});
    ReportWalk walk(tables, totals, sink);
    LargestAreas largest;
    for (const AreaEntry& area : tables.areas()) {
        if (settings.is_area_ignored(area.name)) continue;
        walk.area(area);
        largest.note(area.name, area.bytes_in, area.area_type == passthru_area_type);
    }
    largest.hand_to(sink, totals.bytes_in);
    std::vector<NodeTotalFigures> node_totals;
    walk.node_totals(bill ? &node_totals : nullptr);
    ReportDoubts doubts;
    if (bill) {
        std::vector<BillPayerFigures> payers;
        sink.bill(bill_figures(*bill, node_totals, payers));
        doubts.bill_without_payer = payers.empty();
        doubts.excluded_unseen = without_rows(bill->excluded, node_totals);
    }
    sink.report_ends();
    doubts.held = walk.held();
    if (totals.held) doubts.held.note({});
    return doubts;
}

}  // namespace tarnwick
