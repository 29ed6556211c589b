#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarnwick::testing {

/// `count` distinct area names of 16 bytes whose std::hash<std::string_view>
/// values are all the same under libstdc++ with a 64-bit size_t, and stay so
/// when ASCII letters are folded to upper case: no byte is zero or a..z.
/// A table keyed on that hash turns quadratic on them.
std::vector<std::string> names_colliding_under_std_hash(std::size_t count);

}  // namespace tarnwick::testing
