/*
 * Turns the values of the bill options into one BillRequest; a parser returns an empty string on
 * success and a one-line message otherwise. The options may come in any order, so each parser
 * looks at its own value alone. bill_options_problem compares them with each other and so must run
 * after the last one is parsed.
 */
#include "driver/bill_options.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "config/address_shape.hpp"
#include "format/node_address.hpp"

namespace tarnwick {
namespace {

constexpr unsigned max_bill_decimals = 6;
// Money has cents: an amount written with fewer decimals is billed in hundredths.
constexpr std::size_t min_bill_decimals = 2;

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string parse_bill_amount(std::string_view text, BillOptions& options) {
    options.asked = true;
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Digits are needed on both sides of a point: ".50" and "120." are refused, as are signs and
    // spaces.
    if (!all_digits(whole) || (point != std::string_view::npos && !all_digits(decimals)) ||
        decimals.size() > max_bill_decimals) {
        return "invalid bill amount '" + std::string(text) +
               "' (a plain decimal with at most 6 decimals, such as 120 or 120.00)";
    }
    // The amount becomes an integer with its scale, so no fraction is rounded: "120" is padded to
    // "12000" with 2 decimals, while "1.2345" gives 12345 with 4.
    const std::size_t places = std::max(decimals.size(), min_bill_decimals);
    std::string digits = std::string(whole) + std::string(decimals);
    digits.append(places - decimals.size(), '0');
    std::uint64_t units = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), units);
    // The text is known to be all digits, so only a value beyond 64 bits fails here; units and
    // decimals then keep their earlier values.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return "bill amount '" + std::string(text) + "' is too large";
    }
    options.request.units = units;
    options.request.decimals = static_cast<unsigned>(places);
    return {};
}

std::string parse_bill_weight(std::string_view text, BillOptions& options) {
    // Holds a string literal, which lives for the whole run, so the plain pointer cannot dangle.
    if (!options.detail) options.detail = "--bill-by";
    if (text == "bytes") {
        options.request.by = BillWeight::bytes;
    } else if (text == "msgs") {
        options.request.by = BillWeight::msgs;
    } else {
        return "invalid bill weight '" + std::string(text) + "' (use bytes or msgs)";
    }
    return {};
}

std::string parse_bill_exclusion(std::string_view text, BillOptions& options) {
    if (!options.detail) options.detail = "--bill-exclude";
    const std::optional<NodeAddress> address = full_address(text);
    if (!address) {
        return "invalid node address '" + std::string(text) +
               "' (use zone:net/node or zone:net/node.point)";
    }
    // Excluded twice is excluded once: the report lists each address once.
    auto& excluded = options.request.excluded;
    if (std::find(excluded.begin(), excluded.end(), *address) == excluded.end()) {
        excluded.push_back(*address);
    }
    return {};
}

std::string bill_options_problem(const BillOptions& options) {
    if (options.detail && !options.asked) return std::string(options.detail) + " needs --bill";
    return {};
}

}  // namespace tarnwick
