#include "format/node_address.hpp"

#include <cstdio>

namespace tarnwick {

std::string format_address(const NodeAddress& address) {
    char buffer[32];
    int length = 0;
    if (address.point == 0) {
        length = std::snprintf(buffer, sizeof buffer, "%u:%u/%u", unsigned{address.zone},
                               unsigned{address.net}, unsigned{address.node});
    } else {
        length =
            std::snprintf(buffer, sizeof buffer, "%u:%u/%u.%u", unsigned{address.zone},
                          unsigned{address.net}, unsigned{address.node}, unsigned{address.point});
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

bool same_address(const NodeAddress& a, const NodeAddress& b) { return a == b; }

}  // namespace tarnwick
