// The input is a statistics file, read by the report's own pass under
// settings with ignored nodes, hub areas, an ignored area and an added node
// (see fuzz/corpus/stat_report for files that meet them), and reported with
// a bill. The report is rendered as text, and as JSON, CSV and an HTML page
// into memory, under a charset the input's length picks: the JSON must
// parse, the CSV must read as the table of the report's rows, and the page
// must be well-formed UTF-8 with no markup from an area name. The pass's
// findings, written in the GNU form of a check, must be the same whatever
// the format, each a line of a kind in the table, and must name the damage
// that stopped the reading.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.hpp"
#include "csv_check.hpp"
#include "format/byte_source.hpp"
#include "intake/traffic_tables.hpp"
#include "json_check.hpp"
#include "pass/report_pass.hpp"
#include "property.hpp"
#include "render/csv_report.hpp"
#include "render/html_report.hpp"
#include "render/json_report.hpp"
#include "render/text_report.hpp"
#include "report/report_model.hpp"
#include "report/totals.hpp"
#include "tool/ascii_case.hpp"
#include "tool/charset.hpp"
#include "tool/diagnostics.hpp"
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

constexpr char stat_file_name[] = "fuzz.sta";

// The settings, read as the lines of a configuration, and the channel that
// the pass reports on, in the GNU form with the console's notes left out, as
// a check writes it.
struct Run {
    Run() {
        reading.file_name = "fuzz.cfg";
        for (const char* line : setting_lines) {
            handle_setting_piece(line, settings, reading);
            ++reading.line;
        }
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    std::string findings;  ///< every finding so far, one line each
    const Console console{findings, true};
    Diagnostics diagnostics{console, Diagnostics::Form::gnu};
    SettingsReading reading{console, diagnostics};
    Settings settings{fixed_key};
};

// A bill split by the input's length, with one node to leave out that the
// seeds have and one that no file has.
BillRequest fuzz_bill(std::size_t size) {
    return {.units = 12000,
            .decimals = 2,
            .by = size % 2 == 0 ? BillWeight::bytes : BillWeight::msgs,
            .excluded = {{9, 901, 3, 0}, {9, 901, 98, 0}}};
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
    bool bill_total = false;
    while (next()) {
        check(!bill_total, "CSV record after the bill's total");
        if (record[0] == "bill" || record[0] == "bill_excluded") continue;
        if (record[0] == "bill_total") {
            bill_total = true;
        } else if (record[0] == "area") {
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
    check(bill_total, "CSV report without the bill's total");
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
                                const StatFileOutcomes& stat_files, const BillRequest& bill,
                                Charset charset, std::string_view page) {
    std::string plain_page;
    {
        HtmlReport plain_html(plain_page, charset);
        PlainNames plain_names(plain_html);
        plain_names.start();
        compute_report(tables, settings, stat_files, plain_names, &bill);
    }
    check(markup_bytes(page) == markup_bytes(plain_page), "an area name made markup in the page");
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

// Each finding is a line of the GNU form, "PLACE: error: MESSAGE [KIND]",
// of a kind in the table, with no control character from the input.
void check_finding_lines(std::string_view findings) {
    while (!findings.empty()) {
        const std::size_t end = findings.find('\n');
        check(end != std::string_view::npos, "a finding without its line end");
        const std::string_view line = findings.substr(0, end);
        findings.remove_prefix(end + 1);
        check(line.find(": error: ") != std::string_view::npos ||
                  line.find(": warning: ") != std::string_view::npos,
              "a finding without its severity");
        check(
            std::none_of(line.begin(), line.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
            "a control character in a finding");
        const std::size_t open = line.rfind(" [");
        check(open != std::string_view::npos && line.ends_with(']'), "a finding without its kind");
        const std::string_view kind = line.substr(open + 2, line.size() - open - 3);
        check(std::any_of(finding_kinds.begin(), finding_kinds.end(),
                          [kind](const FindingKindRow& row) { return row.name == kind; }),
              "a finding of a kind not in the table");
    }
}

// The findings about the file name the damage that stopped its reading, at
// its offset, and only then.
void check_file_findings(std::string_view findings, const StatFileOutcome& outcome) {
    const std::string cut_at = std::string(stat_file_name) + ": error: at byte ";
    const bool names_damage = findings.find(cut_at) != std::string_view::npos;
    check(names_damage == outcome.damage().has_value(),
          "the findings and the outcome disagree on damage");
    if (const auto& damage = outcome.damage()) {
        check(findings.find(cut_at + std::to_string(damage->offset) + ": " + describe(*damage)) !=
                  std::string_view::npos,
              "the findings name other damage than the outcome holds");
    }
}

void report(ByteSource& source, Run& run, const BillRequest& bill, Charset charset) {
    const Settings& settings = run.settings;
    TrafficTables tables(fixed_key);
    const std::size_t settings_end = run.findings.size();
    const StatFileOutcomes stat_files{
        read_opened_stat_file(stat_file_name, source, tables, settings, run.diagnostics)};
    check_file_findings(std::string_view(run.findings).substr(settings_end), stat_files.front());
    check_tables(tables, settings);
    check_totals(tables, settings, inbound_totals(tables, settings));
    check_names_in_utf8(tables, charset);

    std::FILE* discard = std::fopen("/dev/null", "w");
    if (discard == nullptr) fuzzing::property_failed("cannot open /dev/null");
    std::string json_out;
    std::string csv_out;
    std::string html_out;
    std::vector<std::string> pass_findings;
    {
        TextReport text(discard, true);  // as with "/f": the marker lines too
        JsonReport json(json_out, charset);
        CsvReport csv(csv_out, charset);
        HtmlReport html(html_out, charset);
        for (ReportRenderer* renderer :
             std::initializer_list<ReportRenderer*>{&text, &json, &csv, &html}) {
            const std::size_t before = run.findings.size();
            renderer->start();
            compute_read_report(tables, settings, stat_files, run.reading, &bill, *renderer);
            pass_findings.push_back(run.findings.substr(before));
        }
    }
    std::fclose(discard);
    check(std::ranges::all_of(pass_findings,
                              [&](const std::string& f) { return f == pass_findings.front(); }),
          "the findings differ between formats");
    check_finding_lines(run.findings);

    check(fuzzing::JsonCheck(json_out).valid(), "JSON report does not parse");
    check_csv(csv_out, tables, settings, charset);
    check_html(html_out);
    if (any_name_with_brackets(tables))
        check_no_markup_from_names(tables, settings, stat_files, bill, charset, html_out);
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
    Run run;
    // The length picks the charset and the bill's weight: the first byte is
    // a record's type, which the files that read share.
    const Charset charset = charsets[size % charsets.size()].value;
    ByteSource source(std::span<const std::uint8_t>(data, size));
    report(source, run, fuzz_bill(size / charsets.size()), charset);
    return 0;
}
