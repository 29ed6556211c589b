#pragma once

#include <cstdint>
#include <optional>

namespace tarnwick {

/// The magnitude of `value` in hundredths, rounded as printf's "%.2f" rounds
/// in the C locale: to the nearest on the double's exact binary value, a tie
/// to the even neighbour. Empty for NaNs, infinities and magnitudes whose
/// hundredths reach 2^64; the sign is the caller's to write.
std::optional<std::uint64_t> rounded_hundredths(double value);

}  // namespace tarnwick
