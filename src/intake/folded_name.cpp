/*
 * Builds the case-folded key by which area names are compared.
 */
#include "intake/folded_name.hpp"

#include <algorithm>
#include <stdexcept>

#include "tool/ascii_case.hpp"

namespace tarnwick {

FoldedName::FoldedName(std::string_view name) {
    // Must come before the transform, which checks no bounds on `bytes`.
    if (name.size() > capacity) throw std::length_error("area name longer than 30 characters");
    std::ranges::transform(name, bytes.begin(), fold_ascii);
    length = static_cast<std::uint8_t>(name.size());
}

}  // namespace tarnwick
