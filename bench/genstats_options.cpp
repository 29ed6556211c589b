/*
 * Turns the command line into GenOptions through a table from option name to setter.
 * parse_gen_options takes the arguments in pairs, looks up the name and lets the setter check and
 * store the value; the first problem ends the parse with a message. Options not given keep the
 * defaults of GenOptions, and an option given twice keeps its last value.
 */
#include "genstats_options.hpp"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

namespace tarnwick::bench {
namespace {

// The whole text must be the number: "12x" stops short of the end and fails, as do an empty text,
// a leading space or plus sign and a value out of range.
template <typename Number>
bool parse_number(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Both ends are allowed. A parsed "nan" is refused too, since its comparisons are false.
bool parse_share(std::string_view text, double& share) {
    return parse_number(text, share) && share >= 0.0 && share <= 1.0;
}

// Zero is refused because later code subtracts 1 from these counts, as in 2n-1 or the last pool
// index, and would wrap around.
bool parse_count(std::string_view text, unsigned& count) {
    return parse_number(text, count) && count > 0;
}

bool parse_order(std::string_view text, Order& order) {
    if (text == "stable")
        order = Order::stable;
    else if (text == "shuffled")
        order = Order::shuffled;
    else
        return false;
    return true;
}

using Setter = std::function<bool(std::string_view, GenOptions&)>;

// Built on the first call and kept. The keys are views of string literals, which live as long as
// the program. A new option needs an entry here and a line in gen_usage.
const std::map<std::string_view, Setter>& setters() {
    static const std::map<std::string_view, Setter> table{
        {"--out",
         [](std::string_view v, GenOptions& o) {
             o.out_dir = v;
             return !v.empty();
         }},
        {"--files", [](std::string_view v, GenOptions& o) { return parse_count(v, o.files); }},
        {"--areas", [](std::string_view v, GenOptions& o) { return parse_count(v, o.areas); }},
        {"--pool", [](std::string_view v, GenOptions& o) { return parse_count(v, o.pool); }},
        {"--nodes-per-area",
         [](std::string_view v, GenOptions& o) { return parse_count(v, o.nodes_per_area); }},
        {"--passthru",
         [](std::string_view v, GenOptions& o) { return parse_share(v, o.passthru_share); }},
        {"--other",
         [](std::string_view v, GenOptions& o) { return parse_share(v, o.other_share); }},
        {"--order", [](std::string_view v, GenOptions& o) { return parse_order(v, o.order); }},
        {"--seed", [](std::string_view v, GenOptions& o) { return parse_number(v, o.seed); }},
        {"--config",
         [](std::string_view v, GenOptions& o) {
             // An empty name would make the joined path mean the folder itself.
             o.config_name = v;
             return !v.empty();
         }},
    };
    return table;
}

}  // namespace

std::variant<GenOptions, std::string> parse_gen_options(std::span<const char* const> args) {
    GenOptions options;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string_view option = args[i];
        const auto setter = setters().find(option);
        if (setter == setters().end()) return "unknown option " + std::string(option);
        // Must come before args[i + 1] is read: with an odd number of arguments the last name has
        // no value after it.
        if (i + 1 == args.size()) return std::string(option) + " needs a value";
        if (!setter->second(args[i + 1], options)) {
            return "bad value for " + std::string(option) + ": " + args[i + 1];
        }
    }
    if (options.out_dir.empty()) return std::string("--out is required");
    // An area's node records are counted by a 16-bit field.
    if (2 * options.nodes_per_area - 1 > 65535) return std::string("--nodes-per-area too large");
    return options;
}

}  // namespace tarnwick::bench
