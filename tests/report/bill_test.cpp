// The bill's split: exact integer arithmetic from the weights on, so the
// parts add up to the amount and each is within one unit of its quota.
#include "report/bill.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace tarnwick {
namespace {

using Units = std::vector<std::uint64_t>;

struct SplitCase {
    std::uint64_t units;
    Units weights;
    Units parts;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.units << " by";
    for (const std::uint64_t weight : c.weights) *os << ' ' << weight;
}

class SplitOf : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitOf, GivesTheLeftoverUnitsToTheLargestRemainders) {
    EXPECT_EQ(split_units(GetParam().units, GetParam().weights), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitOf,
    ::testing::Values(
        // 100 in thirds: 33.33 each, one unit left, to the earliest of the tie.
        SplitCase{100, {1, 1, 1}, {34, 33, 33}},
        // Remainders 0.6, 0.3 and 0.1 of a unit: the largest takes the one left.
        SplitCase{10, {36, 33, 31}, {4, 3, 3}}, SplitCase{10, {31, 33, 36}, {3, 3, 4}},
        // Whole quotas leave nothing over.
        SplitCase{12000, {3, 1}, {9000, 3000}},
        // A weight of 0 gets nothing, even with units left over.
        SplitCase{1, {0, 1, 1}, {0, 1, 0}},
        // No weight at all: nobody pays.
        SplitCase{50, {0, 0}, {0, 0}}, SplitCase{50, {}, {}}, SplitCase{0, {5, 7}, {0, 0}},
        // The largest units and weights: the products need 128 bits.
        SplitCase{UINT64_MAX, {UINT64_MAX, UINT64_MAX}, {UINT64_MAX / 2 + 1, UINT64_MAX / 2}},
        SplitCase{UINT64_MAX, {UINT64_MAX, 1}, {UINT64_MAX - 1, 1}}));

// Random weights, amounts and decimals, checked against exact arithmetic.
TEST(SplitUnits, AddsUpStaysWithinAUnitOfTheQuotaAndFollowsTheWeights) {
    std::mt19937_64 random(20261217);
    for (int round = 0; round < 2000; ++round) {
        const auto decimals = static_cast<unsigned>(random() % 7);
        std::uint64_t units = random() % 100000;
        for (unsigned i = 0; i < decimals; ++i) units = units * 10 + random() % 10;
        if (round % 50 == 0) units = random();
        Units weights(1 + random() % 12);
        for (std::uint64_t& weight : weights) {
            weight = round % 3 == 0 ? random() : random() % 1000;
            if (random() % 5 == 0) weight = 0;
        }
        const Units parts = split_units(units, weights);
        SCOPED_TRACE(::testing::PrintToString(SplitCase{units, weights, parts}));

        const Wide total = std::accumulate(weights.begin(), weights.end(), Wide{0});
        const Wide sum = std::accumulate(parts.begin(), parts.end(), Wide{0});
        EXPECT_EQ(sum, total == 0 ? 0 : Wide{units});
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // |part - units * weight / total| < 1, times total.
            const Wide scaled_part = Wide{parts[i]} * total;
            const Wide scaled_quota = Wide{units} * weights[i];
            const Wide distance = scaled_part > scaled_quota ? scaled_part - scaled_quota
                                                             : scaled_quota - scaled_part;
            EXPECT_LT(distance, total == 0 ? Wide{1} : total) << "part " << i;
            for (std::size_t j = 0; j < weights.size(); ++j) {
                if (weights[i] > weights[j]) {
                    EXPECT_GE(parts[i], parts[j]) << i << " and " << j;
                }
            }
        }
        EXPECT_EQ(split_units(units, weights), parts);
    }
}

TEST(SplitWeights, AreWholeMultiplesOfTheLargestWeightsLastBit) {
    // The largest weight becomes its 53-bit significand.
    EXPECT_EQ(split_weights(std::vector<double>{1.0, 0.5, 0.25}),
              (Units{std::uint64_t{1} << 52, std::uint64_t{1} << 51, std::uint64_t{1} << 50}));
    EXPECT_EQ(split_weights(std::vector<double>{100.0, 50.0})[0] / 2,
              split_weights(std::vector<double>{100.0, 50.0})[1]);
    // Bits below the largest weight's last one are dropped.
    const double tiny = std::ldexp(1.0, -60);
    EXPECT_EQ(split_weights(std::vector<double>{1.0, tiny}), (Units{std::uint64_t{1} << 52, 0}));
    // What cannot weigh counts as 0.
    EXPECT_EQ(split_weights(std::vector<double>{-1.0, NAN, INFINITY, 0.0}), (Units{0, 0, 0, 0}));
    EXPECT_EQ(split_weights(std::vector<double>{}), Units{});
}

TEST(SplitWeights, KeepTheOrderOfTheWeights) {
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> share(0.0, 100.0);
    for (int round = 0; round < 1000; ++round) {
        const std::vector<double> weights = {share(random), share(random), share(random)};
        const Units scaled = split_weights(weights);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            for (std::size_t j = 0; j < weights.size(); ++j) {
                if (weights[i] >= weights[j]) {
                    EXPECT_GE(scaled[i], scaled[j]);
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
