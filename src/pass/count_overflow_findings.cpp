#include "pass/count_overflow_findings.hpp"

namespace tarnwick {
namespace {

// What was held, once in the console's words and once in the GNU form's.
struct HeldCount {
    std::string console;
    std::string message;
};

HeldCount held_count(const CountOverflow& overflow) {
    if (overflow.area == nullptr && overflow.node) {
        const std::string node = format_address(*overflow.node);
        return {formatted("the node totals, node %s", node.c_str()),
                "the node totals of node " + node};
    }
    if (overflow.area == nullptr) return {"the inbound totals", "the inbound totals"};
    // Up to a NUL byte, as the console has always printed an area's name.
    const std::string area(overflow.area->name);
    if (overflow.node) {
        const std::string node = format_address(*overflow.node);
        return {formatted("area %s, node %s", area.c_str(), node.c_str()),
                "area '" + area + "', node " + node};
    }
    return {formatted("area %s", area.c_str()), "area '" + area + "'"};
}

}  // namespace

Finding count_overflow(const CountOverflow& overflow, const std::string& config_name) {
    const HeldCount held = held_count(overflow);
    return Finding::error(config_name, 0, FindingKind::count_overflow,
                          "count overflow in " + held.message +
                              ": held at the largest 64-bit value, which the report shows "
                              "instead of the true sum")
        .with_console_line(" ! Count overflow in " + held.console + ": held at the maximum!\n\r");
}

}  // namespace tarnwick
