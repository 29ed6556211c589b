#pragma once

#include <cstdint>

#include "format/node_address.hpp"
#include "history/sqlite_connection.hpp"

namespace tarnwick {

// An address is kept in four columns side by side: zone, net, node, point.

inline void bind_address(SqliteStatement& statement, int first, const NodeAddress& address) {
    statement.bind(first, std::int64_t{address.zone})
        .bind(first + 1, std::int64_t{address.net})
        .bind(first + 2, std::int64_t{address.node})
        .bind(first + 3, std::int64_t{address.point});
}

/// Each part as the file has it, kept modulo 65536 as the reader keeps them.
inline NodeAddress address_at(const SqliteStatement& statement, int first) {
    const auto part = [&](int column) {
        return static_cast<std::uint16_t>(statement.integer(column));
    };
    return {part(first), part(first + 1), part(first + 2), part(first + 3)};
}

}  // namespace tarnwick
