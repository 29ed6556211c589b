#include "report/period_change.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace tarnwick {
namespace {

SignedWide less(Wide now, Wide before) {
    return static_cast<SignedWide>(now) - static_cast<SignedWide>(before);
}

// A share printed with two decimals has a hundred times the largest one
// below 2^63; past that no share was ever recorded.
constexpr double largest_share = 1e15;

}  // namespace

AreaCounts counts_of(const PastArea& area) {
    return {Wide{area.hundreds_in} * 100, Wide{area.hundreds_out} * 100, area.msgs_in,
            area.msgs_out};
}

// Every count is below 2^71, so the differences fit the signed 128 bits.
AreaChange change_between(const AreaCounts& now, const AreaCounts& before) {
    return {less(now.bytes_in, before.bytes_in), less(now.bytes_out, before.bytes_out),
            less(now.msgs_in, before.msgs_in), less(now.msgs_out, before.msgs_out)};
}

// std::to_chars with a precision prints as printf does in the C locale,
// exactly: the digits of "%.2f", read back without their point.
std::int64_t share_hundredths(double share) {
    if (!(std::fabs(share) < largest_share)) return 0;
    char text[32];
    const auto printed =
        std::to_chars(text, text + sizeof text, share, std::chars_format::fixed, 2);
    std::string digits(text, printed.ptr);
    digits.erase(digits.size() - 3, 1);  // the point before the two decimals
    std::int64_t hundredths = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), hundredths);
    return hundredths;
}

ShareChange change_between(double bytes_cost, double msgs_cost, const PastNode& before) {
    return {share_hundredths(bytes_cost) - share_hundredths(before.bytes_cost),
            share_hundredths(msgs_cost) - share_hundredths(before.msgs_cost)};
}

}  // namespace tarnwick
