#pragma once

#include <array>

namespace tarnwick {

/// The code points of the bytes 0x80-0xFF, in byte order; the bytes below
/// are ASCII in every charset tabled here.
using HighHalf = std::array<char32_t, 128>;

extern const HighHalf cp437_high_half;
extern const HighHalf cp850_high_half;
extern const HighHalf cp866_high_half;
extern const HighHalf koi8_r_high_half;

}  // namespace tarnwick
