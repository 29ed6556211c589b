#pragma once

#include <cstdint>

namespace tarnwick {

/// The area type that marks a pass-through area: its traffic passes the hub
/// on its way, so the added node is not credited with it and the report may
/// mark it. Every other value is an ordinary area.
inline constexpr std::uint16_t passthru_area_type = 1;

}  // namespace tarnwick
