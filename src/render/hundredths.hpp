#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

namespace tarnwick {

/// The magnitude of `value` in hundredths, rounded as printf's "%.2f" rounds
/// in the C locale: to the nearest on the double's exact binary value, a tie
/// to the even neighbour. Empty for NaNs, infinities and magnitudes whose
/// hundredths reach 2^64; the sign is the caller's to write. Inline: it runs
/// for two figures of every row of a report.
///
/// A finite double is m * 2^e with m below 2^53, so 100 * m is below 2^60 and
/// its hundredths are (100 * m) * 2^e: a shift left that must stay within 64
/// bits, or a shift right rounded by the bits it drops.
inline std::optional<std::uint64_t> rounded_hundredths(double value) {
    static_assert(std::numeric_limits<double>::is_iec559, "the decoding reads IEEE 754 bits");
    constexpr int fraction_bits = 52;
    constexpr std::uint64_t fraction_mask = (std::uint64_t{1} << fraction_bits) - 1;
    constexpr unsigned exponent_mask = 0x7ff;
    constexpr int exponent_bias = 1023;

    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<unsigned>(bits >> fraction_bits) & exponent_mask;
    if (biased == exponent_mask) return std::nullopt;  // NaN or infinity
    std::uint64_t mantissa = bits & fraction_mask;
    int exponent = 1 - exponent_bias - fraction_bits;  // subnormals have no hidden bit
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << fraction_bits;
        exponent = static_cast<int>(biased) - exponent_bias - fraction_bits;
    }
    const std::uint64_t hundreds = mantissa * 100;
    if (exponent >= 0) {
        if (exponent > std::countl_zero(hundreds)) return std::nullopt;
        return hundreds << exponent;
    }
    // Past a shift of 60, 100 * m < 2^60 is below half a unit: it rounds to 0.
    if (exponent < -60) return 0;
    // The quotient rounded to the nearest, a tie to even. It cannot
    // overflow: the shift takes at least one bit.
    const int shift = -exponent;
    const std::uint64_t quotient = hundreds >> shift;
    const std::uint64_t rest = hundreds & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const bool up = rest > half || (rest == half && (quotient & 1) != 0);
    return quotient + (up ? 1 : 0);
}

}  // namespace tarnwick
