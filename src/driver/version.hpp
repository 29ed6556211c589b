#pragma once

namespace tarnwick {

inline constexpr char program_version[] = "1.05";

}  // namespace tarnwick
