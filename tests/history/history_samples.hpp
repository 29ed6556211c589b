/*
 * Builds one fixed period in memory and gives the tests the means to compare it with what a
 * history file returns. The sample's constructor fills tables, settings, stat file outcomes and a
 * bill request, then runs compute_report() over them to obtain the node totals and the finished
 * bill. record() wraps all this in a PeriodRecord that points into the sample, so the sample must
 * outlive the record. reports_of() renders tables for comparison, and the fixture supplies the
 * paths.
 */
#pragma once
// A small period to record: tables filled in an order whose NODE TOTALS
// rows differ from the order the areas give them, an ignored area, counts
// past 32 bits and at the 64-bit maximum, names that are not text, a bill
// and a packet; and a fresh folder per test for the history files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "capture.hpp"
#include "history/kept_figures.hpp"
#include "history/period_record.hpp"
#include "render/json_report.hpp"
#include "render/text_report.hpp"
#include "report/report_model.hpp"

namespace tarnwick::testing {

// Ignored by a filter and excluded from the bill, yet it has traffic in the second area.
inline constexpr NodeAddress uplink{2, 250, 200, 0};
inline constexpr NodeAddress first_node{2, 250, 101, 0};
inline constexpr NodeAddress second_node{2, 250, 102, 0};
inline constexpr NodeAddress third_node{2, 250, 100, 1};
// Every part is 65535, the greatest 16-bit value, and the address has traffic in the ignored area
// alone.
inline constexpr NodeAddress only_in_ignored{65535, 65535, 65535, 65535};

struct SamplePeriod {
    SamplePeriod() {
        settings.add_ignored_area("LOCAL.TEST");
        settings.add_hub_area("R25_SYSOP");
        settings.set_added_node(third_node);
        // Spelled in small letters, unlike the setting above: the filter carries the name as
        // written, apart from the area it matches.
        filters.push_back({WrittenFilter::List::ignored_area, "local.test", {}, 3, false});
        filters.push_back({WrittenFilter::List::hub_area, "NO.SUCH", {}, 4, false});
        filters.push_back({WrittenFilter::List::ignored_node, "2:250/200", uplink, 5, false});
        tables->note_ignored_node(uplink);
        // A: first, B: second, then A: third; so NODE TOTALS reads first,
        // second, third, while the areas alone would give first, third, second.
        auto a = tables->find_or_add_area("TECH.TALK");
        a.entry().bytes_in = 1536;
        a.entry().msgs_in = 93;
        a.add(first_node, 85, 1392);
        // The length must be given: 9 letters, \xff, a zero byte and x make 12. Without it the
        // string would end before the zero byte, at 10.
        auto b = tables->find_or_add_area(std::string("R25_sysop\xff\x00x", 12));
        b.entry().bytes_in = 5'000'000'000;  // past 32 bits
        b.entry().msgs_in = 7;
        b.entry().area_type = 1;
        b.add(second_node, 6'000'000'000, 4'999'999'999);
        b.add(uplink, 3, 30);
        // Another spelling of TECH.TALK finds the area already there, so its messages out come to
        // 85 + 93 = 178.
        auto a_again = tables->find_or_add_area("tech.talk");
        a_again.add(third_node, 93, 1535);
        auto ignored = tables->find_or_add_area("LOCAL.TEST");
        ignored.entry().bytes_in = UINT64_MAX;
        ignored.entry().msgs_in = UINT64_MAX;
        ignored.add(only_in_ignored, UINT64_MAX, UINT64_MAX);
        StatDamage short_node;
        short_node.piece = RecordPiece::node_record;
        short_node.offset = 62;
        short_node.got = 8;
        short_node.wanted = 16;
        short_node.node_number = 2;
        short_node.node_count = 2;
        StatDamage changed;
        changed.kind = StatDamage::Kind::changed;
        changed.offset = 4096;
        changed.change = {FileChange::Kind::resized, 4096, 5000};
        // One outcome of each sort: read whole, cut short in a node record, changed while being
        // read, and not opened. The byte \xe9 makes one name invalid as UTF-8.
        stat_files = {StatFileOutcome::read("week/sun.sta"),
                      StatFileOutcome::read("week/mon\xe9.sta", short_node),
                      StatFileOutcome::read("week/tue.sta", changed),
                      StatFileOutcome::not_opened("week/gone.sta")};
        bill.units = 12000;
        bill.decimals = 2;
        bill.by = BillWeight::msgs;
        // The second address occurs nowhere in the tables, so an exclusion that matches nothing
        // has to be kept too.
        bill.excluded = {uplink, NodeAddress{1, 1, 1, 1}};
        NoReport none;
        KeptFigures kept(none);
        // Everything the report reads must be filled in by now; the totals and the bill are taken
        // from kept only afterwards. The bill can be dereferenced because a request was passed.
        compute_report(*tables, settings, stat_files, kept, &bill);
        node_totals = kept.node_totals();
        kept_bill = *kept.bill();
        packet = {"inbound/0000abcd.pkt",
                  "2026-12-21T06:00:04Z",
                  {{false, "2:250/100 0000abcd", {}}, {true, "2:250/100 0000abce", first_node}}};
    }

    PeriodRecord record(const std::string& label, bool posted = true) const {
        PeriodRecord period;
        period.label = label;
        period.recorded_at = "2026-12-21T06:00:05Z";
        period.version = "1.05";
        // This is 2026-12-21 06:00:00 UTC, five seconds before recorded_at.
        period.newest_stat_file_time = 1'797'832'800;
        period.config_name = "hub.cfg";
        period.options = {true, Charset::cp866, "2:250/100, week 51"};
        // Tables, settings, bill and packet are handed over as pointers to the sample's own
        // members, not as copies.
        period.tables = tables.get();
        period.settings = &settings;
        period.filters = filters;
        period.stat_files = stat_files;
        period.node_totals = node_totals;
        period.bill = &kept_bill;
        period.packet = posted ? &packet : nullptr;
        return period;
    }

    // Made before the constructor's body runs, which fills it at once.
    std::unique_ptr<TrafficTables> tables = std::make_unique<TrafficTables>();
    Settings settings;
    std::vector<WrittenFilter> filters;
    StatFileOutcomes stat_files;
    BillRequest bill;
    std::vector<NodeTotalFigures> node_totals;
    RecordedBill kept_bill;
    PostedPacket packet;
};

/// The text and the JSON report of tables as a reprint makes them.
inline std::string reports_of(const TrafficTables& tables, const Settings& settings,
                              const StatFileOutcomes& stat_files, const BillRequest* bill) {
    std::string text;
    TextReport report(text, true);
    report.start();
    compute_report(tables, settings, stat_files, report, bill);
    // Text and JSON are joined so that one comparison covers both. The JSON charset is fixed, so a
    // wrongly recorded one would not show here.
    return text + capture([&](std::FILE* out) {
               JsonReport json(out, Charset::cp866);
               json.start();
               compute_report(tables, settings, stat_files, json, bill);
           });
}

/// A fresh folder for each test, removed after it.
class HistoryFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::string("tarnwick_history_") + test->test_suite_name() + "_" + test->name();
        for (char& c : name) {
            // Names of parameterized and typed tests hold slashes, which would otherwise turn the
            // name into nested folders.
            if (c == '/') c = '_';
        }
        folder_ = std::filesystem::path(::testing::TempDir()) / name;
        // A run that was cut off never reached TearDown(); its old hub.db would already hold
        // periods.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    std::string bytes_of(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        // A file that cannot be opened gives an empty string, the same as an empty file.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder_;
};

}  // namespace tarnwick::testing
