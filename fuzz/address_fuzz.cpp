// Node addresses. The input is text in lines:
//   1: the prior address, itself parsed from 0:0/0.0
//   2: the text parsed on top of the prior address
//   3: a delimiter set for nth_field, which splits line 2
//   4: its first byte less '0' is nth_field's n
// The text of an address must parse back to it and be what printf writes,
// and where the strict grammar takes the text whole, the lenient parse must
// read the same parts from it.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/address_parser.hpp"
#include "config/address_shape.hpp"
#include "format/node_address.hpp"
#include "printed_address.hpp"
#include "property.hpp"

namespace {

using namespace tarnwick;
using fuzzing::check;

std::vector<std::string> lines_of(std::string_view input) {
    std::vector<std::string> lines(4);
    for (std::string& line : lines) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        line = input.substr(0, end);
        line.resize(std::strlen(line.c_str()));  // the callers see C strings
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return lines;
}

// The start of field n counted the plain way: fields are maximal runs of
// non-delimiters, so field k starts at a non-delimiter after the start of the
// text or after a delimiter.
const char* reference_field(const char* text, const char* delimiters, int n) {
    auto is_delimiter = [delimiters](char c) { return std::strchr(delimiters, c) != nullptr; };
    int count = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const bool starts = !is_delimiter(*p) && (p == text || is_delimiter(p[-1]));
        if (starts && ++count == n) return p;
    }
    return nullptr;
}

// Only the parts the text can give may change.
void check_kept_parts(const std::string& text, const NodeAddress& before,
                      const NodeAddress& after) {
    if (text.find(':') == std::string::npos)
        check(after.zone == before.zone, "zone changed without ':'");
    if (text.find('/') == std::string::npos)
        check(after.net == before.net, "net changed without '/'");
    if (text.find('.') == std::string::npos)
        check(after.point == before.point, "point changed without '.'");
    if (text.empty()) check(after == before, "empty text changed the address");
}

// The text of an address parses back to it; a prior point survives point 0,
// which the text leaves out.
void check_round_trip(const NodeAddress& address, const NodeAddress& prior) {
    const std::string text = format_address(address);
    check(text == testing::printed_address(address), "format_address differs from printf");
    NodeAddress from_zero;
    parse_address(text.c_str(), from_zero);
    check(from_zero == address, "format_address does not parse back");

    NodeAddress from_prior = prior;
    parse_address(text.c_str(), from_prior);
    NodeAddress expected = address;
    if (address.point == 0) expected.point = prior.point;
    check(from_prior == expected, "format_address over a prior address");
}

// The parts address_parts finds are the ones parse_address sets; the others
// keep the prior address's values, but for a point mark, which sets point 0.
void check_grammars_agree(const std::string& text, const NodeAddress& prior,
                          const NodeAddress& parsed) {
    const std::optional<AddressParts> parts = address_parts(text);
    if (!parts) return;
    const NodeAddress expected{parts->zone.value_or(prior.zone), parts->net.value_or(prior.net),
                               parts->node.value_or(prior.node),
                               parts->point.value_or(parts->point_mark ? 0 : prior.point)};
    check(parsed == expected, "parse_address reads other parts than address_parts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = lines_of(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string& text = lines[1];

    NodeAddress prior;
    parse_address(lines[0].c_str(), prior);
    NodeAddress parsed = prior;
    parse_address(text.c_str(), parsed);
    check_kept_parts(text, prior, parsed);
    check_grammars_agree(text, prior, parsed);
    check_round_trip(parsed, prior);

    const char* delimiters = lines[2].c_str();
    const int n = lines[3].empty() ? 2 : static_cast<unsigned char>(lines[3][0]) - '0';
    check(nth_field(text.c_str(), delimiters, n) == reference_field(text.c_str(), delimiters, n),
          "nth_field disagrees with plain field counting");
    return 0;
}
