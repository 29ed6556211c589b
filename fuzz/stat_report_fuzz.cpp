// The input is a statistics file, read into the tables, totalled and
// reported under settings with ignored nodes, hub areas, an ignored area and
// an added node (see fuzz/corpus/stat_report for files that meet them). The
// report is rendered as text, and as JSON and CSV into memory, where the JSON
// must parse and the CSV must read as the table of the report's rows.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "capture.hpp"
#include "config/settings.hpp"
#include "csv_check.hpp"
#include "format/byte_source.hpp"
#include "intake/stat_file.hpp"
#include "intake/traffic_tables.hpp"
#include "json_check.hpp"
#include "property.hpp"
#include "render/charset.hpp"
#include "render/csv_report.hpp"
#include "render/json_report.hpp"
#include "render/text_report.hpp"
#include "report/report_model.hpp"
#include "report/totals.hpp"
#include "tool/ascii_case.hpp"

namespace {

using namespace tarnwick;
using fuzzing::check;

constexpr const char* setting_lines[] = {
    "ignorenode 9:901/3 2:250/7.1 0:0/0\n",
    "hubarea TECH.TALK hub.area\n",
    "ignorearea QUIET.AREA\n",
    "addnode 9:901/99\n",
};

Settings fuzz_settings() {
    Settings settings;
    testing::OutputCapture console;
    for (const char* line : setting_lines)
        handle_setting_piece(line, settings, Console(console.file()));
    return settings;
}

std::string folded(std::string_view name) {
    std::string text(name);
    for (char& c : text) c = fold_ascii(c);
    return text;
}

// What the reader may put in the tables, whatever the file holds.
void check_tables(TrafficTables& tables, const Settings& settings) {
    std::set<std::string> names;
    for (const AreaEntry& area : tables.areas()) {
        check(area.name.size() <= 30, "area name longer than its field");
        check(area.name.find('\0') == std::string::npos, "NUL inside an area name");
        check(names.insert(folded(area.name)).second, "two areas of the same name");
        for (const AreaNode& node : area.nodes) {
            check(tables.node_total_position(node.address) == node.node_total,
                  "area node without its BilledNode");
            check(!settings.is_node_ignored(node.address) || settings.is_hub_area(area.name) ||
                      node.address == settings.added_node(),
                  "ignored node counted outside a hub area");
        }
    }
}

// The totals are the inbound sums over the areas that sent something out.
void check_totals(const TrafficTables& tables, const Settings& settings,
                  const InboundTotals& totals) {
    std::uint64_t bytes = 0;
    std::uint64_t msgs = 0;
    for (const AreaEntry& area : tables.areas()) {
        std::uint64_t bytes_out = 0;
        std::uint64_t msgs_out = 0;
        for (const AreaNode& node : area.nodes) {
            bytes_out += tables.traffic(node).bytes_out;
            msgs_out += tables.traffic(node).msgs_out;
        }
        if (settings.is_area_ignored(area.name) || (bytes_out == 0 && msgs_out == 0)) continue;
        bytes += area.bytes_in;
        msgs += area.msgs_in;
    }
    check(bytes == totals.bytes_in && msgs == totals.msgs_in,
          "totals differ from the counted areas");
}

constexpr std::size_t csv_fields = 13;

// An area name as the CSV table gives it: in UTF-8, its bytes read as
// Latin-1, after an apostrophe when a spreadsheet would run it as a formula.
std::string csv_name(std::string_view name) {
    const bool formula =
        !name.empty() && std::string_view("=+-@\t\r").find(name.front()) != std::string_view::npos;
    return (formula ? "'" : "") + to_utf8(name, Charset::latin1);
}

// The CSV table reads back as the report's rows: the header, the total, an
// area row per reported area carrying its name (in UTF-8, with the
// apostrophe before a formula), the node rows
// under it, and a node_total row per node.
void check_csv(const std::string& text, const TrafficTables& tables, const Settings& settings) {
    fuzzing::CsvReader reader(text);
    fuzzing::CsvRecord record;
    const auto next = [&] {
        if (!reader.next(record)) return false;
        check(record.size() == csv_fields, "CSV record without 13 fields");
        return true;
    };
    check(next() && record[0] == "record" && next() && record[0] == "total",
          "CSV report does not begin with its header and total rows");
    const auto areas = tables.areas();
    auto area = areas.begin();
    const auto areas_end = areas.end();
    const AreaEntry* current = nullptr;  // the area of the last area row
    std::size_t node_totals = 0;
    while (next()) {
        if (record[0] == "area") {
            while (area != areas_end && settings.is_area_ignored(area->name)) ++area;
            check(area != areas_end && record[1] == csv_name(area->name),
                  "CSV area row differs from the area reported");
            current = &*area++;
        } else if (record[0] == "node") {
            check(current != nullptr && record[1] == csv_name(current->name) && node_totals == 0,
                  "CSV node row out of place");
        } else {
            check(record[0] == "node_total", "CSV record of no known type");
            ++node_totals;
        }
    }
    check(!reader.broken(), "CSV report breaks the quoting rules");
    while (area != areas_end && settings.is_area_ignored(area->name)) ++area;
    check(area == areas_end, "CSV report lacks an area");
    const auto totals = tables.node_totals();
    check(node_totals == static_cast<std::size_t>(totals.end() - totals.begin()),
          "CSV node_total rows differ from the node totals");
}

void report(ByteSource& source, const Settings& settings) {
    // A fixed key: the same input must always take the same path, or the
    // gate's fixed seed would not give the same run twice.
    TrafficTables tables(HashKey{0x0706050403020100, 0x0F0E0D0C0B0A0908});
    read_stat_file(source, tables, settings);
    check_tables(tables, settings);
    check_totals(tables, settings, inbound_totals(tables, settings));

    std::FILE* discard = std::fopen("/dev/null", "w");
    if (discard == nullptr) fuzzing::property_failed("cannot open /dev/null");
    TextReport text(discard, true);  // as with "/f": the marker lines too
    testing::OutputCapture json_out;
    testing::OutputCapture csv_out;
    const StatFileOutcomes stat_files{{"fuzz.sta", true}};
    JsonReport json(json_out.file());
    CsvReport csv(csv_out.file());
    for (ReportRenderer* renderer : std::initializer_list<ReportRenderer*>{&text, &json, &csv}) {
        renderer->start();
        compute_report(tables, settings, stat_files, *renderer);
    }
    std::fclose(discard);

    check(fuzzing::JsonCheck(json_out.text()).valid(), "JSON report does not parse");
    check_csv(csv_out.text(), tables, settings);
}

// The checkers must tell good from bad, or the properties above hold of anything.
void check_the_checkers() {
    for (const char* good : {"{}", " [1, -0.5e+3, \"a\\u00e9\\\"\", null, true]\n",
                             "{\"a\": {\"b\": []}, \"c\": \"\xC3\xA9\\uD83D\\uDE00\"}"}) {
        check(fuzzing::JsonCheck(good).valid(), "JSON checker rejects JSON");
    }
    for (const char* bad :
         {"", "{", "[1,]", "{\"a\": 1,}", "01", "1.", "\"\x01\"", "\"\xE9\"", "\"\xC0\xA9\"",
          "\"\\uDC00\"", "{\"a\": 1, \"a\": 2}", "[] []", "NaN", "\"\\x41\""}) {
        check(!fuzzing::JsonCheck(bad).valid(), "JSON checker takes what is not JSON");
    }
    const auto records = fuzzing::read_csv("a,\"b,\"\"c\"\"\"\n\"\",\n");
    check(records && *records == std::vector<fuzzing::CsvRecord>{{"a", "b,\"c\""}, {"", ""}},
          "CSV reader misreads quoted fields");
    for (const char* bad : {"a", "a\"b\n", "\"a\n", "\"a\"b\n", "a\r\n"}) {
        check(!fuzzing::read_csv(bad), "CSV reader takes broken quoting");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    check_the_checkers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Settings settings = fuzz_settings();
    ByteSource source(std::span<const std::uint8_t>(data, size));
    report(source, settings);
    return 0;
}
