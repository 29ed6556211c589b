#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <unordered_map>

#include "format/node_address.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

/// Sysop names by address_key, underscores read as spaces, the bytes
/// otherwise as the list has them.
using SysopNames = std::unordered_map<std::uint64_t, std::string>;

/// Reads a FidoNet nodelist, or a point list in the same style, line by
/// line from `in` into `names`. Nodelist lines are
/// "keyword,number,name,location,sysop,...": Zone sets the zone (and its
/// net), Region and Host the net, each of them its own node 0; Hub, Pvt,
/// Hold, Down and an empty keyword are nodes of the current net. A point
/// list's "Boss,zone:net/node" names the node whose points follow, as
/// "Point,N,..." or ",N,..." lines. ';' begins a comment and Ctrl-Z ends
/// the list. A line that does not read is a warning, with `file` and its
/// line, and is passed over.
void read_nodelist(std::istream& in, const std::string& file, SysopNames& names,
                   Diagnostics& diagnostics);

}  // namespace tarnwick
