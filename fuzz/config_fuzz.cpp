// The input is the content of a configuration file, read through the real
// piece reading and handle_setting_piece.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "byte_pieces.hpp"
#include "config/settings.hpp"
#include "property.hpp"
#include "tool/keyed_hash.hpp"

namespace {

using namespace tarnwick;
using fuzzing::check;

// A fixed key for the filters' hashes: the same input must always take the
// same path, or the gate's fixed seed would not give the same run twice.
constexpr HashKey fixed_key{0x0706050403020100, 0x0F0E0D0C0B0A0908};

struct Outcome {
    SettingsStatus status{};
    std::string console;
    Settings settings{fixed_key};
    std::vector<WrittenFilter> filters;  ///< as the reading kept them
};

Outcome read_config(std::string_view text) {
    Outcome outcome;
    ByteSource in(testing::bytes_of(text));
    const Console console(outcome.console);
    Diagnostics diagnostics(console);
    SettingsReading reading(console, diagnostics);
    outcome.status = read_setting_stream(in, outcome.settings, reading);
    outcome.filters = reading.filters;
    return outcome;
}

// No token can be this name, so only an all-flag makes it match.
constexpr std::string_view unlisted_area = "NO SUCH AREA";

bool same_names(const std::forward_list<NameItem>& a, const std::forward_list<NameItem>& b) {
    return std::ranges::equal(
        a, b, [](const NameItem& x, const NameItem& y) { return x.name == y.name; });
}

bool same_filters(const std::vector<WrittenFilter>& a, const std::vector<WrittenFilter>& b) {
    return std::ranges::equal(a, b, [](const WrittenFilter& x, const WrittenFilter& y) {
        return x.list == y.list && x.text == y.text && x.address == y.address;
    });
}

bool same_settings(const Outcome& one, const Outcome& other) {
    const Settings& a = one.settings;
    const Settings& b = other.settings;
    return same_filters(one.filters, other.filters) && same_names(a.stat_files(), b.stat_files()) &&
           a.is_area_ignored(unlisted_area) == b.is_area_ignored(unlisted_area) &&
           a.is_hub_area(unlisted_area) == b.is_hub_area(unlisted_area) &&
           a.added_node() == b.added_node();
}

// A token never holds a separator, a comment or a NUL, and fits in one piece.
void check_name(const std::string& name) {
    check(!name.empty(), "empty name");
    check(name.size() < 119, "name longer than a piece");
    check(name.find_first_of(std::string_view(" \t\n\r,;\0", 7)) == std::string::npos,
          "separator, comment or NUL inside a name");
}

void check_filter(const Settings& s, const WrittenFilter& filter) {
    check_name(filter.text);
    switch (filter.list) {
        case WrittenFilter::List::hub_area:
            check(s.is_hub_area(filter.text), "hub area not found");
            break;
        case WrittenFilter::List::ignored_area:
            check(s.is_area_ignored(filter.text), "ignored area not found");
            break;
        case WrittenFilter::List::ignored_node:
            check(s.is_node_ignored(filter.address), "ignored node not found");
            break;
    }
}

void check_outcome(const Outcome& outcome) {
    const Settings& s = outcome.settings;
    for (const NameItem& item : s.stat_files()) check_name(item.name);
    check((outcome.status == SettingsStatus::ok) == !s.stat_files().empty(),
          "status disagrees with the statistics files named");
    for (const WrittenFilter& filter : outcome.filters) check_filter(s, filter);
}

// Read as text: nothing after a Ctrl-Z counts and carriage returns never do.
std::string as_text(std::string_view bytes) {
    std::string text(bytes.substr(0, bytes.find('\x1a')));
    std::erase(text, '\r');
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome outcome = read_config(bytes);
    check_outcome(outcome);

    const Outcome plain = read_config(as_text(bytes));
    check(outcome.status == plain.status && outcome.console == plain.console &&
              same_settings(outcome, plain),
          "Ctrl-Z or carriage returns changed the outcome");

    // One piece handed over directly, whatever its length and bytes.
    Settings settings(fixed_key);
    std::string discarded;
    const Console console(discarded);
    Diagnostics diagnostics(console);
    SettingsReading reading(console, diagnostics);
    handle_setting_piece(bytes, settings, reading);
    return 0;
}
