#include "render/hundredths.hpp"

#include <bit>
#include <limits>

namespace tarnwick {

static_assert(std::numeric_limits<double>::is_iec559, "the decoding below reads IEEE 754 bits");

namespace {

constexpr int fraction_bits = 52;
constexpr std::uint64_t fraction_mask = (std::uint64_t{1} << fraction_bits) - 1;
constexpr unsigned exponent_mask = 0x7ff;
constexpr int exponent_bias = 1023;

// `hundreds` / 2^shift rounded to the nearest, a tie to even, for a shift of
// 1 to 63. The quotient cannot overflow: the shift takes at least one bit.
std::uint64_t shifted_to_even(std::uint64_t hundreds, int shift) {
    const std::uint64_t quotient = hundreds >> shift;
    const std::uint64_t rest = hundreds & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const bool up = rest > half || (rest == half && (quotient & 1) != 0);
    return quotient + (up ? 1 : 0);
}

}  // namespace

// A finite double is m * 2^e with m below 2^53, so 100 * m is below 2^60 and
// its hundredths are (100 * m) * 2^e: a shift left that must stay within 64
// bits, or a shift right rounded by the bits it drops.
std::optional<std::uint64_t> rounded_hundredths(double value) {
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
    return shifted_to_even(hundreds, -exponent);
}

}  // namespace tarnwick
