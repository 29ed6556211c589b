/*
 * Applies one piece of configuration text to the Settings. handle_setting_piece cuts off the
 * comment, splits the rest into tokens, finds the first in setting_keywords and calls that entry's
 * handler with the others. Handlers change the Settings, echo to the console and report findings
 * at the reading's current file and line. SettingsReading also carries state from piece to piece,
 * such as the line of the last addnode and the filters as written. A finding about an address
 * doesn't stop it: the address is used as it was parsed.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "config/address_parser.hpp"
#include "config/address_shape.hpp"
#include "config/keyword_suggestion.hpp"
#include "config/setting_keywords.hpp"
#include "config/settings.hpp"
#include "tool/ascii_case.hpp"
#include "tool/single_quoted.hpp"

namespace tarnwick {
namespace {

// The last token may run to the end of the text: `end` is then npos, substr takes what is left,
// and the next search from npos finds nothing and ends the loop. Runs of separators give no empty
// tokens.
std::vector<std::string> split_tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::size_t start = text.find_first_not_of(setting_separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(setting_separators, start);
        tokens.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(setting_separators, end);
    }
    return tokens;
}

// The echo shows each part as the signed 16-bit value it reads as.
int as_signed(std::uint16_t part) { return static_cast<std::int16_t>(part); }

// `format` must hold four %d, for zone, net, node and point in that order. A part of 65535 is
// shown as -1.
void print_address(const Console& console, const char* format, const NodeAddress& a) {
    console.note(format, as_signed(a.zone), as_signed(a.net), as_signed(a.node),
                 as_signed(a.point));
}

// The address as the echo shows it, for the findings about it.
std::string echo_form(const NodeAddress& a) {
    return formatted("%d:%d/%d.%d", as_signed(a.zone), as_signed(a.net), as_signed(a.node),
                     as_signed(a.point));
}

std::string quoted_list(const std::vector<std::string>& tokens) {
    std::string list;
    for (const std::string& token : tokens) {
        if (!list.empty()) list += ' ';
        list += single_quoted(token);
    }
    return list;
}

void report(SettingsReading& reading, Severity severity, FindingKind kind, std::string message,
            std::string console_line = {}) {
    reading.diagnostics.report({.file = reading.file_name,
                                .line = reading.line,
                                .severity = severity,
                                .kind = kind,
                                .message = std::move(message),
                                .console_line = std::move(console_line)});
}

bool is_all(const std::string& token) { return equal_ignoring_ascii_case(token, "all"); }

using Arguments = std::vector<std::string>;

// An address the text did not mean: characters left unread, or no zone.
// `role` names what the address is for. True when there was something to say.
bool check_address(const std::string& token, const NodeAddress& became, const char* role,
                   SettingsReading& reading) {
    // This comes before the zone test, so a token gets at most one finding here, and an address
    // with unread characters is reported as such even when its zone is 0 as well.
    if (!parses_whole(token)) {
        report(reading, Severity::error, FindingKind::address_not_whole,
               "address " + single_quoted(token) + " does not parse whole: " + role + " " +
                   echo_form(became));
        return true;
    }
    if (became.zone == 0) {
        // Only the wording depends on the colon: "0:250/101" has zone 0, while "250/101" gives no
        // zone and found none to take over.
        const bool gives_zone = token.find(':') != std::string::npos;
        report(reading, Severity::error, FindingKind::address_without_zone,
               "address " + single_quoted(token) +
                   (gives_zone ? " has zone 0: " : " gives no zone: ") + role + " " +
                   echo_form(became) + ", in zone 0");
        return true;
    }
    return false;
}

// A filter goes into the set that answers for it, and as written into the
// reading, for the findings about it.
void add_filter(WrittenFilter filter, Settings& settings, SettingsReading& reading) {
    switch (filter.list) {
        case WrittenFilter::List::ignored_node:
            settings.add_ignored_node(filter.address);
            break;
        case WrittenFilter::List::ignored_area:
            settings.add_ignored_area(filter.text);
            break;
        case WrittenFilter::List::hub_area:
            settings.add_hub_area(filter.text);
            break;
    }
    // The move comes last because the switch above still reads the filter's address and text.
    reading.filters.push_back(std::move(filter));
}

// Each address takes the parts it doesn't give from the one before it on the line.
void ignore_nodes(const Arguments& args, Settings& settings, SettingsReading& reading) {
    // Starts at 0:0/0.0 on each line, so nothing carries over from an earlier ignorenode line.
    // Within a line it does: "2:250/101 102" ignores 2:250/101 and then 2:250/102.
    NodeAddress working;
    for (const std::string& token : args) {
        parse_address(token.c_str(), working);
        print_address(reading.console, "   Ignoring node: %d:%d/%d.%d\n\r", working);
        const bool told = check_address(token, working, "the ignored node is", reading);
        add_filter({WrittenFilter::List::ignored_node, token, working, reading.line, told},
                   settings, reading);
    }
}

void add_area_filters(const Arguments& args, WrittenFilter::List list, Settings& settings,
                      SettingsReading& reading) {
    const bool hub = list == WrittenFilter::List::hub_area;
    for (const std::string& token : args) {
        if (is_all(token)) {
            // "all" is a switch in the Settings, not an area name: it gets no entry in
            // reading.filters, and the names after it on the line are still added.
            hub ? settings.hub_all_areas() : settings.ignore_all_areas();
            continue;
        }
        if (hub) reading.console.note("   Hubbing Area : %s\r\n", token.c_str());
        add_filter({list, token, {}, reading.line, false}, settings, reading);
    }
}

void ignore_areas(const Arguments& args, Settings& settings, SettingsReading& reading) {
    add_area_filters(args, WrittenFilter::List::ignored_area, settings, reading);
}

void hub_areas(const Arguments& args, Settings& settings, SettingsReading& reading) {
    add_area_filters(args, WrittenFilter::List::hub_area, settings, reading);
}

// What a check says of an addnode line beyond its address: only the first
// argument of the last line counts.
void check_addnode_line(const Arguments& args, SettingsReading& reading) {
    // 0 means no addnode line so far. An addnode without an address returns before this check, so
    // it is not counted as an earlier one.
    if (reading.addnode_line != 0) {
        report(reading, Severity::warning, FindingKind::addnode_repeated,
               "addnode again (line " + std::to_string(reading.addnode_line) +
                   " had one): this address updates that one, and only the last addnode "
                   "line counts");
    }
    if (args.size() > 1) {
        report(reading, Severity::warning, FindingKind::addnode_extra_arguments,
               "addnode takes one address: " +
                   quoted_list(Arguments(args.begin() + 1, args.end())) + " ignored");
    }
    reading.addnode_line = reading.line;
}

// Only the first argument counts; it updates the added node left by earlier lines.
void set_added_node(const Arguments& args, Settings& settings, SettingsReading& reading) {
    if (args.empty()) {
        report(reading, Severity::warning, FindingKind::addnode_without_address,
               "addnode without an address does nothing");
        return;
    }
    check_addnode_line(args, reading);
    // Unlike ignore_nodes, this begins from the address earlier lines left: "addnode 2:250/100"
    // and then "addnode 250/101" give 2:250/101.
    NodeAddress node = settings.added_node();
    parse_address(args.front().c_str(), node);
    settings.set_added_node(node);
    print_address(reading.console, "   Adding node  : %d:%d/%d.%d to non-Passthru areas.\n\r",
                  node);
    // Text that parses whole but leaves zone 0 gets its own finding below, since such an address
    // adds nothing. The other cases go to check_address, which reports text that doesn't parse
    // whole and says nothing when the text is whole and the zone is not 0.
    if (!parses_whole(args.front()) || node.zone != 0) {
        check_address(args.front(), node, "the added node is", reading);
    } else {
        report(reading, Severity::error, FindingKind::addnode_adds_nothing,
               "addnode " + single_quoted(args.front()) + " leaves the added node at " +
                   echo_form(node) + ": zone 0 adds nothing");
    }
}

void add_stat_files(const Arguments& args, Settings& settings, SettingsReading& reading) {
    for (const std::string& token : args) {
        settings.add_stat_file(token, reading.line);
        reading.console.note("   Statfile     : %s\r\n", token.c_str());
    }
}

// The rest of a line past 119 characters is read as a line of its own.
void report_long_line_rest(const Arguments& tokens, bool split, SettingsReading& reading) {
    std::string message = "line longer than 119 characters: from column " +
                          std::to_string(reading.column) + " on it is read as a line of its own";
    if (split) message += ", a name across the cut split in two";
    message += ", " + single_quoted(tokens.front()) + " read as its keyword";
    // Arguments are lost only when the first token is no keyword. If it happens to be one, its
    // handler runs with them as on any other line.
    if (find_setting_keyword(tokens.front()) == nullptr && tokens.size() > 1) {
        message += " and " + quoted_list(Arguments(tokens.begin() + 1, tokens.end())) + " lost";
    }
    report(reading, Severity::error, FindingKind::long_line, message);
}

void report_unknown_keyword(const std::string& keyword, SettingsReading& reading) {
    std::string message = "unknown keyword " + single_quoted(keyword);
    if (const std::string_view nearest = suggested_keyword(keyword); !nearest.empty()) {
        message += "; did you mean " + single_quoted(nearest) + "?";
    }
    report(reading, Severity::error, FindingKind::unknown_keyword, message,
           formatted("Invalid keyword in config file: `%s'\n\r", keyword.c_str()));
}

}  // namespace

// The header's extern declaration gives this const array external linkage, so the include must
// stay. The size is stated there too: a new keyword changes both places.
const std::array<SettingKeyword, 5> setting_keywords = {{
    {"ignorenode", ignore_nodes},
    {"ignorearea", ignore_areas},
    {"hubarea", hub_areas},
    {"addnode", set_added_node},
    {"statfile", add_stat_files},
}};

const SettingKeyword* find_setting_keyword(std::string_view token) {
    for (const SettingKeyword& entry : setting_keywords) {
        if (equal_ignoring_ascii_case(token, entry.keyword)) return &entry;
    }
    return nullptr;
}

void handle_setting_piece(std::string_view piece, Settings& settings, SettingsReading& reading) {
    const bool split = reading.cut_inside_token && !piece.empty() &&
                       setting_separators.find(piece.front()) == std::string_view::npos;
    // A ';' starts a comment even inside a word: "statfile a;b" names the file "a".
    piece = piece.substr(0, piece.find(';'));
    Arguments tokens = split_tokens(piece);
    // Blank and comment-only pieces end here, so the code below can rely on a first token.
    if (tokens.empty()) return;
    // A column past 1 means the piece continues a line that was cut at the limit. The report needs
    // the tokens whole, so it must come before they are moved out below.
    if (reading.column > 1) report_long_line_rest(tokens, split, reading);
    const std::string keyword = std::move(tokens.front());
    // May be empty, as for a bare "addnode", so handlers can't assume a first argument.
    const Arguments args(std::make_move_iterator(tokens.begin() + 1),
                         std::make_move_iterator(tokens.end()));

    if (const SettingKeyword* entry = find_setting_keyword(keyword)) {
        entry->handle(args, settings, reading);
    } else {
        report_unknown_keyword(keyword, reading);
    }
}

}  // namespace tarnwick
