#pragma once

// Statistics files described in text, one record a line, for the end-to-end
// cases and the fuzz seeds (tarnwick-mkstat builds them).

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace tarnwick::testing {

/// The description language, as tarnwick-mkstat --help shows it.
extern const char stat_description_help[];

/// The bytes of the statistics file that `description` describes. Throws
/// std::invalid_argument naming `source`, the line and what it expected.
std::vector<std::uint8_t> stat_file_from_description(std::istream& description,
                                                     const std::string& source);

}  // namespace tarnwick::testing
