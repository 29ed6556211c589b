#pragma once

namespace tarnwick {

/// Counters are 64-bit, so a byte figure (a hundred times a counter of
/// hundreds) and the products of a counter with 100 and 10000 need more room.
__extension__ using Wide = unsigned __int128;

/// A change between two Wide figures of a counter's size, which may go down.
__extension__ using SignedWide = __int128;

}  // namespace tarnwick
