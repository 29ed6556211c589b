#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/line_buffer.hpp"
#include "report/trend.hpp"
#include "report/wide.hpp"

namespace tarnwick {

// The figures of changes, as every format writes them: a sign before what
// went down, and with `plus` (text and pages; JSON and CSV write numbers as
// a reader parses them) a "+" before what went up; none before 0. Each has
// its length beside it, for a column's width.

/// The decimal digits of `value`.
std::size_t digit_count(Wide value);

/// "+1200", "-300", "0"; `separator` groups the digits by three.
void signed_count(LineBuffer& line, SignedWide change, bool plus, std::string_view separator = {});
std::size_t signed_count_length(SignedWide change, bool plus);

/// Hundredths with two decimals, as shares are written: 1234 is "12.34",
/// -5 "-0.05".
void hundredths(LineBuffer& line, std::int64_t value, bool plus);
std::size_t hundredths_length(std::int64_t value, bool plus);

/// An amount's change with its decimals: "+0.79".
void signed_amount(LineBuffer& line, const AmountChange& change, bool plus,
                   std::string_view separator = {});
std::size_t signed_amount_length(const AmountChange& change, bool plus);

}  // namespace tarnwick
