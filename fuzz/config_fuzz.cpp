// The input is the content of a configuration file, read through the real
// piece reading and handle_setting_piece.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "capture.hpp"
#include "config/settings.hpp"
#include "property.hpp"

namespace {

using namespace tarnwick;
using fuzzing::check;

struct Outcome {
    SettingsStatus status{};
    std::string console;
    Settings settings;
};

Outcome read_config(std::string_view text) {
    Outcome outcome;
    testing::InputStream in(text);
    testing::OutputCapture console;
    outcome.status = read_setting_stream(in.file(), outcome.settings, Console(console.file()));
    outcome.console = console.text();
    return outcome;
}

// No token can be this name, so only an all-flag makes it match.
constexpr std::string_view unlisted_area = "NO SUCH AREA";

bool same_names(const std::forward_list<NameItem>& a, const std::forward_list<NameItem>& b) {
    return std::ranges::equal(
        a, b, [](const NameItem& x, const NameItem& y) { return x.name == y.name; });
}

bool same_settings(const Settings& a, const Settings& b) {
    return std::ranges::equal(
               a.ignored_nodes(), b.ignored_nodes(),
               [](const AddressItem& x, const AddressItem& y) { return x.address == y.address; }) &&
           same_names(a.ignored_areas(), b.ignored_areas()) &&
           same_names(a.hub_areas(), b.hub_areas()) && same_names(a.stat_files(), b.stat_files()) &&
           a.is_area_ignored(unlisted_area) == b.is_area_ignored(unlisted_area) &&
           a.is_hub_area(unlisted_area) == b.is_hub_area(unlisted_area) &&
           a.added_node() == b.added_node();
}

// A token never holds a separator, a comment or a NUL, and fits in one piece.
void check_names(const std::forward_list<NameItem>& names) {
    for (const NameItem& item : names) {
        check(!item.name.empty(), "empty name");
        check(item.name.size() < 119, "name longer than a piece");
        check(item.name.find_first_of(std::string_view(" \t\n\r,;\0", 7)) == std::string::npos,
              "separator, comment or NUL inside a name");
    }
}

void check_outcome(const Outcome& outcome) {
    const Settings& s = outcome.settings;
    check_names(s.ignored_areas());
    check_names(s.hub_areas());
    check_names(s.stat_files());
    check((outcome.status == SettingsStatus::ok) == !s.stat_files().empty(),
          "status disagrees with the statistics files named");
    for (const NameItem& item : s.hub_areas())
        check(s.is_hub_area(item.name), "hub area not found");
    for (const NameItem& item : s.ignored_areas())
        check(s.is_area_ignored(item.name), "ignored area not found");
    for (const AddressItem& item : s.ignored_nodes())
        check(s.is_node_ignored(item.address), "ignored node not found");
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
              same_settings(outcome.settings, plain.settings),
          "Ctrl-Z or carriage returns changed the outcome");

    // One piece handed over directly, whatever its length and bytes.
    Settings settings;
    testing::OutputCapture console;
    handle_setting_piece(bytes, settings, Console(console.file()));
    return 0;
}
