/*
 * Turns each recorded overflow into one console problem line. The wording depends on two
 * independent facts, whether an area is set and whether a node is set, and the four combinations
 * give four different messages.
 */
#include "driver/count_overflow_lines.hpp"

#include <string>

namespace tarnwick {

void report_count_overflows(const std::vector<CountOverflow>& overflows, const Console& console) {
    for (const CountOverflow& overflow : overflows) {
        if (overflow.area == nullptr && overflow.node) {
            console.problem(
                " ! Count overflow in the node totals, node %s: held at the maximum!\n\r",
                format_address(*overflow.node).c_str());
            continue;
        }
        if (overflow.area == nullptr) {
            console.problem(" ! Count overflow in the inbound totals: held at the maximum!\n\r");
            continue;
        }
        // Non-null here: both cases without an area have already continued. The string gives
        // c_str() a terminated name for %s.
        const std::string area(overflow.area->name);
        if (overflow.node) {
            console.problem(" ! Count overflow in area %s, node %s: held at the maximum!\n\r",
                            area.c_str(), format_address(*overflow.node).c_str());
        } else {
            console.problem(" ! Count overflow in area %s: held at the maximum!\n\r", area.c_str());
        }
    }
}

}  // namespace tarnwick
