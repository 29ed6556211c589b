#pragma once

// The tests write their statistics files with the shared writer.
#include <string_view>

#include "format/stat_writer.hpp"

namespace tarnwick::testing {

using tarnwick::StatWriter;

/// "zone:net/node.point" as an address, for fixtures.
inline NodeAddress address(std::string_view text) { return address_from_text(text); }

}  // namespace tarnwick::testing
