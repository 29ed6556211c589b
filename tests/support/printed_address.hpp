#pragma once

// The address text as printf writes it, to hold the report's own writer of
// addresses to.

#include <cstdio>
#include <string>

#include "format/node_address.hpp"

namespace tarnwick::testing {

/// "zone:net/node", with ".point" when the point is not 0.
inline std::string printed_address(const NodeAddress& address) {
    char text[32];
    const int length =
        address.point == 0
            ? std::snprintf(text, sizeof text, "%u:%u/%u", unsigned{address.zone},
                            unsigned{address.net}, unsigned{address.node})
            : std::snprintf(text, sizeof text, "%u:%u/%u.%u", unsigned{address.zone},
                            unsigned{address.net}, unsigned{address.node}, unsigned{address.point});
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace tarnwick::testing
