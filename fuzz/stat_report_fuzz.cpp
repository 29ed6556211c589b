// The input is a statistics file, read into the tables, totalled and
// reported under settings with ignored nodes, hub areas, an ignored area and
// an added node (see fuzz/corpus/stat_report for files that meet them). The
// report is rendered as text, and as JSON, CSV and an HTML page into memory,
// under a charset the input's length picks: the JSON must parse, the CSV must
// read as the table of the report's rows, and the page must be well-formed
// UTF-8 with no markup from an area name.
#include <algorithm>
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
#include "render/csv_report.hpp"
#include "render/html_report.hpp"
#include "render/json_report.hpp"
#include "render/text_report.hpp"
#include "report/report_model.hpp"
#include "report/totals.hpp"
#include "tool/ascii_case.hpp"
#include "tool/charset.hpp"
#include "utf8_check.hpp"

namespace {

using namespace tarnwick;
using fuzzing::check;

// A fixed key for every hash: the same input must always take the same path,
// or the gate's fixed seed would not give the same run twice.
constexpr HashKey fixed_key{0x0706050403020100, 0x0F0E0D0C0B0A0908};

constexpr const char* setting_lines[] = {
    "ignorenode 9:901/3 2:250/7.1 0:0/0\n",
    "hubarea TECH.TALK hub.area\n",
    "ignorearea QUIET.AREA\n",
    "addnode 9:901/99\n",
};

Settings fuzz_settings() {
    Settings settings(fixed_key);
    testing::OutputCapture capture;
    const Console console(capture.file());
    Diagnostics diagnostics(console);
    SettingsReading reading(console, diagnostics);
    for (const char* line : setting_lines) handle_setting_piece(line, settings, reading);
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
            check(tables.billed_address_position(node.address) == node.node_total,
                  "area node without its BilledAddress");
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

// An area name as the CSV table gives it: in UTF-8, its bytes read under
// `charset`, after an apostrophe when a spreadsheet would run it as a formula.
std::string csv_name(std::string_view name, Charset charset) {
    const bool formula =
        !name.empty() && std::string_view("=+-@\t\r").find(name.front()) != std::string_view::npos;
    return (formula ? "'" : "") + to_utf8(name, charset);
}

// The CSV table reads back as the report's rows: the header, the total, an
// area row per reported area carrying its name (in UTF-8, with the
// apostrophe before a formula), the node rows
// under it, and a node_total row per node.
void check_csv(const std::string& text, const TrafficTables& tables, const Settings& settings,
               Charset charset) {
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
            check(area != areas_end && record[1] == csv_name(area->name, charset),
                  "CSV area row differs from the area reported");
            current = &*area++;
        } else if (record[0] == "node") {
            check(current != nullptr && record[1] == csv_name(current->name, charset) &&
                      node_totals == 0,
                  "CSV node row out of place");
        } else {
            check(record[0] == "node_total", "CSV record of no known type");
            ++node_totals;
        }
    }
    check(!reader.broken(), "CSV report breaks the quoting rules");
    while (area != areas_end && settings.is_area_ignored(area->name)) ++area;
    check(area == areas_end, "CSV report lacks an area");
    const auto totals = tables.billed_addresses();
    check(node_totals == static_cast<std::size_t>(totals.end() - totals.begin()),
          "CSV node_total rows differ from the node totals");
}

// Hands the figures on with every area name replaced by a plain one: the
// page it is given has the real page's markup and no name in it.
class PlainNames final : public ReportRenderer {
  public:
    explicit PlainNames(ReportRenderer& page) : page_(page) {}

    void start() override { page_.start(); }
    void report_begins(const ReportOpening& opening) override { page_.report_begins(opening); }
    void area_begins(const AreaFigures& area) override { page_.area_begins(plain(area)); }
    void node_row(const NodeRowFigures& row) override { page_.node_row(row); }
    void area_ends(const AreaFigures& area) override { page_.area_ends(plain(area)); }
    void largest_areas(const LargestAreasFigures& areas) override {
        std::vector<LargeAreaFigures> largest(areas.largest.begin(), areas.largest.end());
        for (LargeAreaFigures& area : largest) area.name = plain_name;
        LargestAreasFigures plain_areas = areas;
        plain_areas.largest = largest;
        page_.largest_areas(plain_areas);
    }
    void node_totals_begin() override { page_.node_totals_begin(); }
    void node_total(const NodeTotalFigures& total) override { page_.node_total(total); }
    void bill(const BillFigures& bill) override { page_.bill(bill); }
    void report_ends() override { page_.report_ends(); }

  private:
    static constexpr std::string_view plain_name = "AREA";

    static AreaFigures plain(AreaFigures area) {
        area.name = plain_name;
        return area;
    }

    ReportRenderer& page_;
};

// A character the HTML syntax forbids in a document: a control that is not
// white space, or a noncharacter (the decoder refuses surrogates).
bool forbidden_in_html(char32_t c) {
    if (c < 0x20) return c != '\t' && c != '\n' && c != '\f' && c != '\r';
    return (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Angle brackets outside <title> elements. A chart label cut short keeps
// the whole name in a tooltip <title>, which a short plain name never gets;
// a name that broke out of its <title> would still show past its end.
std::size_t markup_bytes(std::string_view page) {
    constexpr std::string_view open = "<title>";
    constexpr std::string_view close = "</title>";
    std::size_t count = 0;
    for (std::size_t at = 0; at < page.size();) {
        if (page.substr(at).starts_with(open)) {
            const std::size_t end = page.find(close, at);
            if (end != std::string_view::npos) {
                at = end + close.size();
                continue;
            }
        }
        if (page[at] == '<' || page[at] == '>') ++count;
        ++at;
    }
    return count;
}

// The page is UTF-8 that an HTML parser takes without an error and ends as a
// page does.
void check_html(std::string_view page) {
    check(fuzzing::each_code_point(page, [](char32_t c) { return !forbidden_in_html(c); }),
          "HTML page is not UTF-8 of allowed characters");
    check(page.ends_with("</html>\n"), "HTML page does not end with </html>");
}

// Only a name with an angle bracket can make markup, and the second page
// costs as much as the first: most inputs need none.
bool any_name_with_brackets(const TrafficTables& tables) {
    const auto areas = tables.areas();
    return std::any_of(areas.begin(), areas.end(), [](const AreaEntry& area) {
        return area.name.find_first_of("<>") != std::string::npos;
    });
}

// The page has as many angle brackets as the same page rendered without the
// names: no name's bytes became markup.
void check_no_markup_from_names(const TrafficTables& tables, const Settings& settings,
                                const StatFileOutcomes& stat_files, Charset charset,
                                std::string_view page) {
    testing::OutputCapture plain_out;
    HtmlReport plain_html(plain_out.file(), charset);
    PlainNames plain_names(plain_html);
    plain_names.start();
    compute_report(tables, settings, stat_files, plain_names);
    check(markup_bytes(page) == markup_bytes(plain_out.text()),
          "an area name made markup in the page");
}

// Whatever the bytes and charset of a name, it becomes well-formed UTF-8;
// a name already in well-formed UTF-8 stays as it is under utf-8.
void check_names_in_utf8(const TrafficTables& tables, Charset charset) {
    for (const AreaEntry& area : tables.areas()) {
        check(fuzzing::valid_utf8(to_utf8(area.name, charset)),
              "a name not UTF-8 after conversion");
        check(!fuzzing::valid_utf8(area.name) || to_utf8(area.name, Charset::utf8) == area.name,
              "a UTF-8 name changed under utf-8");
    }
}

void report(ByteSource& source, const Settings& settings, Charset charset) {
    TrafficTables tables(fixed_key);
    read_stat_file(source, tables, settings);
    check_tables(tables, settings);
    check_totals(tables, settings, inbound_totals(tables, settings));
    check_names_in_utf8(tables, charset);

    std::FILE* discard = std::fopen("/dev/null", "w");
    if (discard == nullptr) fuzzing::property_failed("cannot open /dev/null");
    TextReport text(discard, true);  // as with "/f": the marker lines too
    testing::OutputCapture json_out;
    testing::OutputCapture csv_out;
    testing::OutputCapture html_out;
    const StatFileOutcomes stat_files{StatFileOutcome::read("fuzz.sta")};
    JsonReport json(json_out.file(), charset);
    CsvReport csv(csv_out.file(), charset);
    HtmlReport html(html_out.file(), charset);
    for (ReportRenderer* renderer :
         std::initializer_list<ReportRenderer*>{&text, &json, &csv, &html}) {
        renderer->start();
        compute_report(tables, settings, stat_files, *renderer);
    }
    std::fclose(discard);

    check(fuzzing::JsonCheck(json_out.text()).valid(), "JSON report does not parse");
    check_csv(csv_out.text(), tables, settings, charset);
    const std::string page = html_out.text();
    check_html(page);
    if (any_name_with_brackets(tables))
        check_no_markup_from_names(tables, settings, stat_files, charset, page);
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
    for (const char* good : {"", "a\x7F", "\xC2\x80\xDF\xBF", "\xE0\xA0\x80\xED\x9F\xBF",
                             "\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"}) {
        check(fuzzing::valid_utf8(good), "UTF-8 decoder rejects UTF-8");
    }
    for (const char* bad :
         {"\x80", "\xC0\xAF", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
          "\xF5\x80\x80\x80", "\xC3", "\xE2\x82", "\xC3\x28", "\xFF"}) {
        check(!fuzzing::valid_utf8(bad), "UTF-8 decoder takes what is not UTF-8");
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
    // The length picks the charset: the first byte is a record's type, which
    // the files that read share.
    constexpr Charset charsets[] = {Charset::latin1, Charset::cp437,  Charset::cp850,
                                    Charset::cp866,  Charset::koi8_r, Charset::utf8};
    const Charset charset = charsets[size % std::size(charsets)];
    ByteSource source(std::span<const std::uint8_t>(data, size));
    report(source, settings, charset);
    return 0;
}
