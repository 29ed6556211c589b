/*
 * Turns what a finished pass left in doubt into findings: filters that matched nothing, excluded
 * addresses without a row, a bill nobody pays and counts held at the maximum.
 * report_unmatched_filters needs only the filled tables, while report_doubts also needs the
 * ReportDoubts that computing the report yields. Both hand findings to a Diagnostics one at a time
 * and leave the tables unchanged.
 */
#include "pass/pass_findings.hpp"

#include <unordered_set>

#include "format/node_address.hpp"
#include "pass/count_overflow_findings.hpp"
#include "tool/ascii_case.hpp"
#include "tool/single_quoted.hpp"

namespace tarnwick {
namespace {

// The report says "(No node to bill.)"; only --strict takes it for a problem.
Finding bill_without_payer(const std::string& config_name) {
    return Finding::error(
        config_name, 0, FindingKind::bill_without_payer,
        "the bill has no payer: every node of NODE TOTALS has a share of 0 or is excluded");
}

// Placed at the command line instead of the configuration, because the address was given with
// --bill-exclude.
Finding exclusion_without_row(const NodeAddress& address) {
    const std::string text = format_address(address);
    return Finding::error(
               command_line_place, 0, FindingKind::bill_exclude_matches_nothing,
               "--bill-exclude=" + text +
                   " matches no node of NODE TOTALS: the node it was meant for still pays")
        .with_console_line(
            formatted(" ! Excluded node (%s) is in no row of NODE TOTALS!\n\r", text.c_str()));
}

// Area names as the filters compare them; gathered only when a filter asks.
class AreasRead {
  public:
    // Keeps a reference, so the tables must outlive this object. The names are gathered once, so
    // all files must be read before the first call of contains.
    explicit AreasRead(const TrafficTables& tables) : tables_(tables) {}
    bool contains(const std::string& name) {
        if (folded_.empty()) {
            for (const AreaEntry& area : tables_.areas()) folded_.insert(folded_ascii(area.name));
        }
        // Both sides are folded, so a filter Fido.Net finds the area FIDO.NET; the whole name has
        // to match, not a part of it.
        return folded_.contains(folded_ascii(name));
    }

  private:
    const TrafficTables& tables_;
    std::unordered_set<std::string> folded_;
};

}  // namespace

Finding unmatched_filter(const SettingsReading& reading, const WrittenFilter& filter) {
    const bool node = filter.list == WrittenFilter::List::ignored_node;
    const bool hub = filter.list == WrittenFilter::List::hub_area;
    std::string message = std::string(filter_keyword(filter.list)) + " " +
                          single_quoted(filter.text) + " matches no " +
                          (node ? "node record" : "area") + " in the statistics files read";
    if (hub) message += ": the counts it was to keep are dropped";
    if (hub)
        return Finding::error(reading.file_name, filter.line, FindingKind::filter_matches_nothing,
                              message);
    return Finding::warning(reading.file_name, filter.line, FindingKind::filter_matches_nothing,
                            message);
}

void report_unmatched_filters(const SettingsReading& reading, const TrafficTables& tables) {
    AreasRead areas(tables);
    for (const WrittenFilter& filter : reading.filters) {
        // This entry already has a finding of its own; a second one for matching nothing would
        // repeat the same trouble.
        if (filter.reported_as_misread) continue;
        // A node is looked up by its address, an area by its text. With node filters alone,
        // contains is not called and no area name is folded.
        const bool matched = filter.list == WrittenFilter::List::ignored_node
                                 ? tables.ignored_node_met(filter.address)
                                 : areas.contains(filter.text);
        if (!matched) reading.diagnostics.report(unmatched_filter(reading, filter));
    }
}

void report_doubts(const ReportDoubts& doubts, const TrafficTables& tables,
                   const std::string& config_name, Diagnostics& diagnostics) {
    for (const NodeAddress& address : doubts.excluded_unseen) {
        diagnostics.report(exclusion_without_row(address));
    }
    if (doubts.bill_without_payer) diagnostics.report(bill_without_payer(config_name));
    // Counts held while the tables were filled come first, then those held in the report's own
    // sums.
    for (const CountOverflow& overflow : tables.overflows()) {
        diagnostics.report(count_overflow(overflow, config_name));
    }
    for (const CountOverflow& overflow : doubts.held.list()) {
        diagnostics.report(count_overflow(overflow, config_name));
    }
}

}  // namespace tarnwick
