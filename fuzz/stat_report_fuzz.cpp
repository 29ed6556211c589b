// The input is a statistics file, read into the tables, totalled and
// reported under settings with ignored nodes, hub areas, an ignored area and
// an added node (see fuzz/corpus/stat_report for files that meet them).
#include <cstdint>
#include <cstdio>
#include <set>
#include <span>
#include <string>

#include "capture.hpp"
#include "config/ascii_case.hpp"
#include "config/settings.hpp"
#include "format/byte_source.hpp"
#include "intake/stat_file.hpp"
#include "intake/traffic_tables.hpp"
#include "property.hpp"
#include "report/render/text_report.hpp"
#include "report/report_model.hpp"
#include "report/totals.hpp"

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
    for (const char* line : setting_lines) handle_setting_line(line, settings, console.file());
    settings.mark_passthru = true;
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
            check(tables.find_node_total(node.address) != nullptr, "area node without a NodeTotal");
            check(!is_node_ignored(settings, node.address) || is_hub_area(settings, area.name) ||
                      node.address == settings.added_node,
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
        if (is_area_ignored(settings, area.name) || (area.bytes_out == 0 && area.msgs_out == 0))
            continue;
        bytes += area.bytes_in;
        msgs += area.msgs_in;
    }
    check(bytes == totals.bytes_in && msgs == totals.msgs_in,
          "totals differ from the counted areas");
}

void report(ByteSource& source, const Settings& settings) {
    // A fixed key: the same input must always take the same path, or the
    // gate's fixed seed would not give the same run twice.
    TrafficTables tables(HashKey{0x0706050403020100, 0x0F0E0D0C0B0A0908});
    read_stat_file(source, tables, settings);
    const InboundTotals totals = compute_totals(tables, settings);
    check_tables(tables, settings);
    check_totals(tables, settings, totals);

    std::FILE* discard = std::fopen("/dev/null", "w");
    if (discard == nullptr) fuzzing::property_failed("cannot open /dev/null");
    TextReport text(discard, settings.mark_passthru);
    text.start();
    compute_report(tables, settings, totals, text);
    std::fclose(discard);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Settings settings = fuzz_settings();
    ByteSource source(std::span<const std::uint8_t>(data, size));
    report(source, settings);
    return 0;
}
