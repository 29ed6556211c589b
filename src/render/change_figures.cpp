/*
 * Writes signed figures into a line and computes their lengths without writing them. Each writer
 * puts the sign first and then the magnitude, and the length functions add up the same pieces.
 * They count no group separators, so a caller that writes with one must allow for its bytes
 * itself.
 */
#include "render/change_figures.hpp"

namespace tarnwick {
namespace {

// Subtracting after the cast stays in unsigned arithmetic, so even the lowest value, whose
// positive counterpart SignedWide cannot hold, gives its true magnitude.
Wide magnitude(SignedWide value) {
    return value < 0 ? Wide{0} - static_cast<Wide>(value) : static_cast<Wide>(value);
}

// Zero takes no sign, even with `plus`.
std::size_t sign_length(SignedWide value, bool plus) { return value < 0 || (plus && value > 0); }

void sign(LineBuffer& line, SignedWide value, bool plus) {
    if (value < 0) {
        line.text("-");
    } else if (plus && value > 0) {
        line.text("+");
    }
}

// The power must fit in Wide, since the callers divide by it.
Wide power_of_ten(unsigned exponent) {
    Wide power = 1;
    for (unsigned e = 0; e < exponent; ++e) power *= 10;
    return power;
}

// A magnitude in units of its last of `decimals` decimals: "0.05".
void decimals_of(LineBuffer& line, Wide units, unsigned decimals, std::string_view separator) {
    const Wide scale = power_of_ten(decimals);
    line.grouped(units / scale, separator);
    if (decimals == 0) return;
    line.text(".");
    // Padding keeps the zeros after the point: 1205 units with 2 decimals split into 12 and 5,
    // written "12.05".
    line.zero_padded(units % scale, decimals);
}

std::size_t decimals_length(Wide units, unsigned decimals) {
    const std::size_t whole = digit_count(units / power_of_ten(decimals));
    return decimals == 0 ? whole : whole + 1 + decimals;
}

}  // namespace

std::size_t digit_count(Wide value) {
    // Starting at 1 makes 0 one digit long, as it is written.
    std::size_t count = 1;
    for (; value >= 10; value /= 10) ++count;
    return count;
}

void signed_count(LineBuffer& line, SignedWide change, bool plus, std::string_view separator) {
    sign(line, change, plus);
    line.grouped(magnitude(change), separator);
}

std::size_t signed_count_length(SignedWide change, bool plus) {
    return sign_length(change, plus) + digit_count(magnitude(change));
}

void hundredths(LineBuffer& line, std::int64_t value, bool plus) {
    // The sign is written apart because the whole part can be 0 and would lose it: -5 becomes
    // "-0.05", five characters.
    sign(line, value, plus);
    decimals_of(line, magnitude(value), 2, {});
}

std::size_t hundredths_length(std::int64_t value, bool plus) {
    return sign_length(value, plus) + decimals_length(magnitude(value), 2);
}

void signed_amount(LineBuffer& line, const AmountChange& change, bool plus,
                   std::string_view separator) {
    sign(line, change.units, plus);
    decimals_of(line, magnitude(change.units), change.decimals, separator);
}

std::size_t signed_amount_length(const AmountChange& change, bool plus) {
    return sign_length(change.units, plus) +
           decimals_length(magnitude(change.units), change.decimals);
}

}  // namespace tarnwick
