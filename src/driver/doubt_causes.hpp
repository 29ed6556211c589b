#pragma once

#include <array>
#include <string_view>

namespace tarnwick {

/// One kind of finding that makes a --strict run end with status 2, and
/// what it means, as --help lists it.
struct DoubtCause {
    std::string_view kind;
    std::string_view meaning;
};

/// Every cause of status 2, in the order --help lists them: the one list
/// that the help text is made from.
inline constexpr std::array doubt_causes = {
    DoubtCause{"cannot-open-stat-file", "a statistics file not opened"},
    DoubtCause{"stat-file-read-error", "a statistics file that could not be read"},
    DoubtCause{"stat-file-cut", "a statistics file cut short or damaged"},
    DoubtCause{"stat-file-changed", "a statistics file changed while read"},
    DoubtCause{"no-area-block", "a statistics file empty or without areas"},
    DoubtCause{"stat-file-repeated", "a statistics file named twice"},
    DoubtCause{"unknown-keyword", "an invalid keyword"},
    DoubtCause{"long-line", "a configuration line over 119 characters"},
    DoubtCause{"address-not-whole", "an address that does not parse whole"},
    DoubtCause{"address-without-zone", "an address without a zone"},
    DoubtCause{"addnode-adds-nothing", "an addnode in zone 0"},
    DoubtCause{"filter-matches-nothing", "a hubarea that matches no area"},
    DoubtCause{"argument-ignored", "a second configuration name, ignored"},
    DoubtCause{"bill-exclude-matches-nothing", "a --bill-exclude in no NODE TOTALS row"},
    DoubtCause{"bill-without-payer", "a bill that no node pays"},
    DoubtCause{"count-overflow", "a count held at the largest 64-bit value"},
};

}  // namespace tarnwick
