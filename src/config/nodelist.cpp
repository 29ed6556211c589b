/*
 * Turns nodelist text into sysop names keyed by address. read_nodelist trims each line, skips
 * comments and hands the rest to one NodelistPlace, which splits it at commas, works out the
 * entry's address and stores the name. Apart from Boss, a line gives only a number, so its address
 * depends on the lines before it: a Zone must precede nodes, and a node or Boss line its points. A
 * refused line becomes a warning and reading goes on.
 */
#include "config/nodelist.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "config/address_shape.hpp"
#include "tool/ascii_case.hpp"
#include "tool/single_quoted.hpp"

namespace tarnwick {
namespace {

constexpr char end_of_file = '\x1A';

// The fields that name an entry: keyword,number,name,location,sysop.
constexpr std::size_t sysop_field = 4;

// Empty fields are kept, so each field's index holds: ",5,x" gives "", "5" and "x". Even an empty
// line has one field, so take() can read fields[0] unchecked.
std::vector<std::string_view> comma_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// The whole field must be digits, so "12a" and an empty field are refused. The range test comes
// before the cast, which would turn 70000 into 4464.
std::optional<std::uint16_t> number_field(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

std::string sysop_name(std::string_view field) {
    std::string name(field);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

// Where the lines read so far leave the next entry: the net its nodes join,
// and the node whose points a point line names.
class NodelistPlace {
  public:
    // The problem with `line`, or nothing; an entry read goes into `names`.
    std::string take(std::string_view line, SysopNames& names) {
        const std::vector<std::string_view> fields = comma_fields(line);
        const std::string keyword = folded_ascii(fields[0]);
        // Boss goes first: its second field is an address, and two fields are enough for it.
        if (keyword == "BOSS") return take_boss(fields);
        if (fields.size() <= sysop_field) return "too few fields for a sysop name";
        const std::optional<std::uint16_t> number = number_field(fields[1]);
        if (!number) return single_quoted(fields[1]) + " is not a number from 0 to 65535";
        const std::optional<NodeAddress> entry = place(keyword, *number, fields[0]);
        if (!entry) return problem_;
        names[address_key(*entry)] = sysop_name(fields[sysop_field]);
        return {};
    }

  private:
    std::string take_boss(const std::vector<std::string_view>& fields) {
        const std::optional<NodeAddress> boss =
            fields.size() >= 2 ? full_address(fields[1]) : std::nullopt;
        if (!boss || boss->point != 0) return "a Boss line needs the node's zone:net/node";
        // zone_ stays as it was. Points take their zone from current_, so a point list needs no
        // Zone line.
        current_ = *boss;
        points_ = true;
        return {};
    }

    std::optional<NodeAddress> place(const std::string& keyword, std::uint16_t number,
                                     std::string_view as_written) {
        if (keyword == "ZONE") {
            // The number is both zone and net: "Zone,2,..." names 2:2/0. Zone 0 is refused in
            // set_net, where 0 means no zone yet.
            zone_ = number;
            return set_net(number);
        }
        if (keyword == "REGION" || keyword == "HOST") return set_net(number);
        // Must precede the node keywords, since an empty keyword fits both: after a Boss line it
        // is a point until set_net clears points_.
        if (keyword == "POINT" || (keyword.empty() && points_)) return point(number);
        if (keyword.empty() || keyword == "HUB" || keyword == "PVT" || keyword == "HOLD" ||
            keyword == "DOWN") {
            return node(number);
        }
        problem_ = "unknown keyword '" + std::string(as_written) + "'";
        return std::nullopt;
    }

    std::optional<NodeAddress> set_net(std::uint16_t net) {
        if (zone_ == 0) return before_zone();
        current_ = {zone_, net, 0, 0};
        points_ = false;
        return current_;
    }

    std::optional<NodeAddress> node(std::uint16_t number) {
        if (zone_ == 0) return before_zone();
        current_ = {zone_, current_.net, number, 0};
        return current_;
    }

    std::optional<NodeAddress> point(std::uint16_t number) {
        if (current_.zone == 0) {
            problem_ = "a point before any node or Boss line";
            return std::nullopt;
        }
        // current_ is left alone, so later points join the same node: after "Boss,2:250/101",
        // number 5 gives 2:250/101.5.
        return NodeAddress{current_.zone, current_.net, current_.node, number};
    }

    std::optional<NodeAddress> before_zone() {
        problem_ = "a node before any Zone line";
        return std::nullopt;
    }

    std::uint16_t zone_ = 0;
    NodeAddress current_;
    bool points_ = false;  // after a Boss line a line with no keyword is a point
    std::string problem_;
};

}  // namespace

void read_nodelist(std::istream& in, const std::string& file, SysopNames& names,
                   Diagnostics& diagnostics) {
    NodelistPlace place;
    std::string line;
    for (std::uint64_t number = 1; std::getline(in, line); ++number) {
        // Removed before the tests below, so that a blank line ending in CRLF counts as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == end_of_file) return;
        if (line.empty() || line.front() == ';') continue;
        if (std::string problem = place.take(line, names); !problem.empty()) {
            diagnostics.report(Finding::warning(file, number, FindingKind::nodelist_line,
                                                "nodelist line not read: " + problem));
        }
    }
}

}  // namespace tarnwick
