/*
 * Draws the hub that all day files of a set share. make_hub_shape first fills the pool with
 * distinct addresses, then gives each area a name, a type and a random choice of pool indices. One
 * generator runs through all of it, so the order of the draws is part of the result: changing it
 * gives another hub for the same seed.
 */
#include "hub_shape.hpp"

#include <algorithm>
#include <array>
#include <random>
#include <unordered_set>

namespace tarnwick::bench {
namespace {

using Rng = std::mt19937_64;

constexpr std::array<const char*, 16> name_words{
    "FIDO",     "TECH",  "LINUX", "NET_DEV", "SCIENCE", "BBS",   "HAM",  "COOKING",
    "POLITICS", "GAMES", "MUSIC", "DOS",     "AMIGA",   "SYSOP", "CHAT", "NEWS"};

// Two words and the area's number: unique, at most 24 characters.
std::string area_name(std::uint32_t index) {
    // Area 35 is NET_DEV_LINUX.35: 35 % 16 = 3 and 35 / 16 = 2. The word pairs repeat from area
    // 256 on, and the number keeps the names apart.
    return std::string(name_words[index % 16]) + '_' + name_words[(index / 16) % 16] + '.' +
           std::to_string(index);
}

NodeAddress random_address(Rng& rng) {
    std::uniform_int_distribution<std::uint16_t> zone(1, 4), net(100, 4999), node(1, 999),
        point(1, 50);
    std::bernoulli_distribution is_point(0.1);
    // Braces evaluate from left to right, so the draws come in a fixed order, which function
    // arguments would not promise.
    NodeAddress address{zone(rng), net(rng), node(rng), 0};
    if (is_point(rng)) address.point = point(rng);
    return address;
}

std::vector<NodeAddress> make_pool(unsigned size, Rng& rng) {
    std::vector<NodeAddress> pool;
    std::unordered_set<std::uint64_t> seen;
    while (pool.size() < size) {
        const NodeAddress address = random_address(rng);
        // An address drawn before is dropped and the loop draws again.
        if (seen.insert(address_key(address)).second) pool.push_back(address);
    }
    return pool;
}

// `count` distinct pool indices; `taken` is all false before and after.
std::vector<std::uint32_t> pick_nodes(std::uint32_t count, std::vector<bool>& taken, Rng& rng) {
    // The count must not exceed the pool size, or the loop below would never find enough free
    // indices.
    std::uniform_int_distribution<std::uint32_t> any(0,
                                                     static_cast<std::uint32_t>(taken.size() - 1));
    std::vector<std::uint32_t> picked;
    while (picked.size() < count) {
        const std::uint32_t index = any(rng);
        if (!taken[index]) {
            taken[index] = true;
            picked.push_back(index);
        }
    }
    // Clears only what was set, so the cost follows the picks and not the pool.
    for (std::uint32_t index : picked) taken[index] = false;
    return picked;
}

}  // namespace

HubShape make_hub_shape(const GenOptions& options) {
    Rng rng(options.seed);
    HubShape shape;
    shape.pool = make_pool(options.pool, rng);
    // With 8 nodes per area the count runs from 1 to 15, average 8. A pool smaller than that caps
    // it, as pick_nodes requires, and lowers the average.
    const unsigned most = std::min(2 * options.nodes_per_area - 1, options.pool);
    std::uniform_int_distribution<std::uint32_t> node_count(1, most);
    std::bernoulli_distribution passthru(options.passthru_share);
    std::vector<bool> taken(options.pool, false);
    shape.areas.reserve(options.areas);
    // Areas are drawn in turn, so raising the number of areas leaves the earlier ones as they
    // were.
    for (std::uint32_t i = 0; i < options.areas; ++i) {
        ShapeArea& area = shape.areas.emplace_back();
        area.name = area_name(i);
        area.area_type = passthru(rng) ? 1 : 0;
        area.nodes = pick_nodes(node_count(rng), taken, rng);
    }
    return shape;
}

}  // namespace tarnwick::bench
