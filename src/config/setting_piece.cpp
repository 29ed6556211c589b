#include <cstdint>
#include <string>
#include <vector>

#include "config/address_parser.hpp"
#include "config/settings.hpp"
#include "tool/ascii_case.hpp"

namespace tarnwick {
namespace {

constexpr std::string_view separators = " \t\n\r,";

std::vector<std::string> split_tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        tokens.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return tokens;
}

// The echo shows each part as the signed 16-bit value it reads as.
int as_signed(std::uint16_t part) { return static_cast<std::int16_t>(part); }

void print_address(const Console& console, const char* format, const NodeAddress& a) {
    console.note(format, as_signed(a.zone), as_signed(a.net), as_signed(a.node),
                 as_signed(a.point));
}

bool is_all(const std::string& token) { return equal_ignoring_ascii_case(token, "all"); }

using Arguments = std::vector<std::string>;

// Each address takes the parts it doesn't give from the one before it on the line.
void ignore_nodes(const Arguments& args, Settings& settings, const Console& console) {
    NodeAddress working;
    for (const std::string& token : args) {
        parse_address(token.c_str(), working);
        print_address(console, "   Ignoring node: %d:%d/%d.%d\n\r", working);
        settings.add_ignored_node(working);
    }
}

void ignore_areas(const Arguments& args, Settings& settings) {
    for (const std::string& token : args) {
        if (is_all(token)) {
            settings.ignore_all_areas();
        } else {
            settings.add_ignored_area(token);
        }
    }
}

void add_hub_areas(const Arguments& args, Settings& settings, const Console& console) {
    for (const std::string& token : args) {
        if (is_all(token)) {
            settings.hub_all_areas();
            continue;
        }
        settings.add_hub_area(token);
        console.note("   Hubbing Area : %s\r\n", token.c_str());
    }
}

// Only the first argument counts; it updates the added node left by earlier lines.
void set_added_node(const Arguments& args, Settings& settings, const Console& console) {
    if (args.empty()) return;
    NodeAddress node = settings.added_node();
    parse_address(args.front().c_str(), node);
    settings.set_added_node(node);
    print_address(console, "   Adding node  : %d:%d/%d.%d to non-Passthru areas.\n\r", node);
}

void add_stat_files(const Arguments& args, Settings& settings, const Console& console) {
    for (const std::string& token : args) {
        settings.add_stat_file(token);
        console.note("   Statfile     : %s\r\n", token.c_str());
    }
}

}  // namespace

void handle_setting_piece(std::string_view piece, Settings& settings, const Console& console) {
    piece = piece.substr(0, piece.find(';'));
    Arguments tokens = split_tokens(piece);
    if (tokens.empty()) return;
    const std::string keyword = std::move(tokens.front());
    const Arguments args(std::make_move_iterator(tokens.begin() + 1),
                         std::make_move_iterator(tokens.end()));

    if (equal_ignoring_ascii_case(keyword, "ignorenode")) {
        ignore_nodes(args, settings, console);
    } else if (equal_ignoring_ascii_case(keyword, "ignorearea")) {
        ignore_areas(args, settings);
    } else if (equal_ignoring_ascii_case(keyword, "hubarea")) {
        add_hub_areas(args, settings, console);
    } else if (equal_ignoring_ascii_case(keyword, "addnode")) {
        set_added_node(args, settings, console);
    } else if (equal_ignoring_ascii_case(keyword, "statfile")) {
        add_stat_files(args, settings, console);
    } else {
        console.problem("Invalid keyword in config file: `%s'\n\r", keyword.c_str());
    }
}

}  // namespace tarnwick
