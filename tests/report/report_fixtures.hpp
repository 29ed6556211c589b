#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.hpp"
#include "intake/traffic_tables.hpp"
#include "report/report_model.hpp"
#include "stat_writer.hpp"

namespace tarnwick::report_test {

/// A node's outbound counters in one area; bytes in hundreds.
struct NodeCounts {
    const char* address;
    std::uint64_t msgs_out;
    std::uint64_t bytes_out;
};

/// Adds (or adds to) an area and its nodes, in the order given; the nodes'
/// counts are added to what they held.
inline AreaEntry& add_area(TrafficTables& tables, std::string_view name, std::uint64_t msgs_in,
                           std::uint64_t bytes_in, std::initializer_list<NodeCounts> nodes,
                           std::uint16_t area_type = 0) {
    TrafficTables::AreaCursor area_cursor = tables.find_or_add_area(name);
    AreaEntry& area = area_cursor.entry();
    area.msgs_in = msgs_in;
    area.bytes_in = bytes_in;
    area.area_type = area_type;
    for (const NodeCounts& counts : nodes) {
        area_cursor.add(testing::address(counts.address), counts.msgs_out, counts.bytes_out);
    }
    return area;
}

/// Inbound traffic of an area "OTHER" that sends a little out through a node
/// of its own, 1:1/9, so that the inbound totals hold it: what the other
/// areas of a hub bring in.
inline void add_inbound_elsewhere(TrafficTables& tables, std::uint64_t bytes_in,
                                  std::uint64_t msgs_in) {
    if (bytes_in != 0 || msgs_in != 0)
        add_area(tables, "OTHER", msgs_in, bytes_in, {{"1:1/9", 1, 1}});
}

/// One area as the model handed it over, with a name that outlives the call.
struct RecordedArea {
    std::string name;
    AreaFigures figures;  ///< its `name` is cleared: it pointed into the tables
    std::vector<NodeRowFigures> rows;
};

/// Keeps every figure it is handed, and the order of the calls as text.
class RecordedReport final : public ReportSink {
  public:
    std::vector<RecordedArea> areas;
    std::vector<NodeTotalFigures> node_totals;
    std::vector<BillPayerFigures> bill_payers;
    std::uint64_t bill_units = 0;
    std::vector<std::string> calls;
    Wide total_bytes_in = 0;
    std::uint64_t total_msgs_in = 0;
    StatFileOutcomes stat_files;

    void report_begins(const ReportOpening& opening) override {
        total_bytes_in = opening.total_bytes_in;
        total_msgs_in = opening.total_msgs_in;
        stat_files.assign(opening.stat_files.begin(), opening.stat_files.end());
        calls.push_back("report_begins");
    }

    /// The area of this name; throws when it was not handed over.
    const RecordedArea& area(std::string_view name) const {
        for (const RecordedArea& recorded : areas) {
            if (recorded.name == name) return recorded;
        }
        throw std::runtime_error("no area " + std::string(name));
    }
    void area_begins(const AreaFigures& area) override {
        RecordedArea& recorded = areas.emplace_back(RecordedArea{std::string(area.name), area, {}});
        recorded.figures.name = {};
        calls.push_back("area_begins " + recorded.name);
    }
    void node_row(const NodeRowFigures& row) override {
        areas.back().rows.push_back(row);
        calls.push_back("node_row " + format_address(row.address));
    }
    void area_ends(const AreaFigures& area) override {
        calls.push_back("area_ends " + std::string(area.name));
    }
    // Kept apart: tests/report/largest_areas_test.cpp checks them.
    void largest_areas(const LargestAreasFigures& /*largest*/) override {}
    void node_totals_begin() override { calls.push_back("node_totals_begin"); }
    void node_total(const NodeTotalFigures& total) override {
        node_totals.push_back(total);
        calls.push_back("node_total " + format_address(total.address));
    }
    void bill(const BillFigures& figures) override {
        bill_payers.assign(figures.payers.begin(), figures.payers.end());
        bill_units = figures.units;
        calls.push_back("bill");
    }
    void report_ends() override { calls.push_back("report_ends"); }
};

/// The figures of the report of `tables`, with `bill` when given.
inline RecordedReport record_report(const TrafficTables& tables, const Settings& settings,
                                    const StatFileOutcomes& stat_files = {},
                                    const BillRequest* bill = nullptr) {
    RecordedReport report;
    compute_report(tables, settings, stat_files, report, bill);
    return report;
}

}  // namespace tarnwick::report_test
