#include "report/bill.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarnwick {
namespace {

bool counts(double weight) { return std::isfinite(weight) && weight > 0.0; }

}  // namespace

// frexp and ldexp by a power of two are exact, and a weight scaled to below
// 2^53 has no bits past the point that floor could round differently.
std::vector<std::uint64_t> split_weights(std::span<const double> weights) {
    double largest = 0.0;
    for (const double weight : weights) {
        if (counts(weight)) largest = std::max(largest, weight);
    }
    std::vector<std::uint64_t> scaled(weights.size(), 0);
    if (largest == 0.0) return scaled;
    int exponent = 0;
    std::frexp(largest, &exponent);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (!counts(weights[i])) continue;
        scaled[i] = static_cast<std::uint64_t>(std::floor(std::ldexp(weights[i], 53 - exponent)));
    }
    return scaled;
}

// A weight and the units are below 2^64, so their product fits in a Wide,
// and so does the sum of fewer than 2^64 weights: every quota is exact.
std::vector<std::uint64_t> split_units(std::uint64_t units,
                                       std::span<const std::uint64_t> weights) {
    const Wide total = std::accumulate(weights.begin(), weights.end(), Wide{0});
    std::vector<std::uint64_t> parts(weights.size(), 0);
    if (total == 0) return parts;
    std::vector<Wide> remainders(weights.size());
    std::uint64_t handed_out = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const Wide quota = Wide{units} * weights[i];
        parts[i] = static_cast<std::uint64_t>(quota / total);
        remainders[i] = quota % total;
        handed_out += parts[i];
    }
    // Fewer units are left than there are weights: one each to the largest remainders.
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(
        order, [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::uint64_t left = units - handed_out, i = 0; left != 0; --left, ++i) ++parts[order[i]];
    return parts;
}

}  // namespace tarnwick
