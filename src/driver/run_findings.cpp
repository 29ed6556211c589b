#include "driver/run_findings.hpp"

#include <unordered_set>

#include "format/node_address.hpp"
#include "tool/ascii_case.hpp"
#include "tool/single_quoted.hpp"

namespace tarnwick {
namespace {

const char* keyword_of(WrittenFilter::List list) {
    switch (list) {
        case WrittenFilter::List::ignored_node:
            return "ignorenode";
        case WrittenFilter::List::hub_area:
            return "hubarea";
        case WrittenFilter::List::ignored_area:
            break;
    }
    return "ignorearea";
}

// The report says "(No node to bill.)"; only --strict takes it for a problem.
Finding bill_without_payer(const std::string& config_name) {
    return {config_name,
            0,
            Severity::error,
            "bill-without-payer",
            "the bill has no payer: every node of NODE TOTALS has a share of 0 or is excluded",
            {}};
}

Finding exclusion_without_row(const NodeAddress& address) {
    const std::string text = format_address(address);
    return {command_line_place,
            0,
            Severity::error,
            "bill-exclude-matches-nothing",
            "--bill-exclude=" + text +
                " matches no node of NODE TOTALS: the node it was meant for still pays",
            formatted(" ! Excluded node (%s) is in no row of NODE TOTALS!\n\r", text.c_str())};
}

}  // namespace

void report_ignored_arguments(const CommandLine& line, Diagnostics& diagnostics) {
    const char* config = line.config_name != nullptr ? line.config_name : default_config_name;
    for (const char* arg : line.ignored_arguments) {
        diagnostics.report({command_line_place,
                            0,
                            Severity::error,
                            "argument-ignored",
                            "argument " + single_quoted(arg) + " is ignored: only " +
                                single_quoted(config) + " is read, one configuration a run",
                            {}});
    }
}

Finding unmatched_filter(const SettingsReading& reading, const WrittenFilter& filter) {
    const bool node = filter.list == WrittenFilter::List::ignored_node;
    const bool hub = filter.list == WrittenFilter::List::hub_area;
    std::string message = std::string(keyword_of(filter.list)) + " " + single_quoted(filter.text) +
                          " matches no " + (node ? "node record" : "area") +
                          " in the statistics files read";
    if (hub) message += ": the counts it was to keep are dropped";
    return {reading.file_name,        filter.line, hub ? Severity::error : Severity::warning,
            "filter-matches-nothing", message,     {}};
}

void report_unmatched_hub_areas(const SettingsReading& reading, const TrafficTables& tables) {
    std::unordered_set<std::string> areas;
    for (const WrittenFilter& filter : reading.filters) {
        if (filter.list != WrittenFilter::List::hub_area) continue;
        if (areas.empty()) {
            for (const AreaEntry& area : tables.areas()) areas.insert(folded_ascii(area.name));
        }
        if (!areas.contains(folded_ascii(filter.text))) {
            reading.diagnostics.report(unmatched_filter(reading, filter));
        }
    }
}

void report_bill_findings(const PayerWatch& watched, const std::string& config_name,
                          Diagnostics& diagnostics) {
    for (const NodeAddress& address : watched.excluded_unseen()) {
        diagnostics.report(exclusion_without_row(address));
    }
    if (watched.bill_without_payer()) diagnostics.report(bill_without_payer(config_name));
}

}  // namespace tarnwick
