#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace tarnwick::bench {

/// How the areas of a file, and the nodes of an area, are ordered.
enum class Order {
    stable,    ///< the same order in every file, as a hub's processor writes them
    shuffled,  ///< a new random order in every file
};

/// The shape of a generated set of statistics files.
struct GenOptions {
    std::string out_dir;
    unsigned files = 1;
    unsigned areas = 100;
    unsigned pool = 50;            ///< distinct nodes the hub feeds
    unsigned nodes_per_area = 8;   ///< average; each area draws 1 to 2n-1
    double passthru_share = 0.25;  ///< areas of type 1
    double other_share = 0.01;     ///< chance of a non-area record before each area block
    Order order = Order::stable;
    std::uint64_t seed = 1;
    std::string config_name = "tarnwick.cfg";
};

/// Options from the command line, or the text of what was wrong with them.
std::variant<GenOptions, std::string> parse_gen_options(std::span<const char* const> args);

inline constexpr char gen_usage[] =
    "usage: tarnwick-genstats --out DIR [--files N] [--areas N] [--pool N]\n"
    "         [--nodes-per-area N] [--passthru SHARE] [--other SHARE]\n"
    "         [--order stable|shuffled] [--seed N] [--config NAME]\n"
    "Writes DIR/day-0001.dat ... and DIR/NAME (default tarnwick.cfg) naming them.\n"
    "Defaults: 1 file, 100 areas, a pool of 50 nodes, 8 nodes per area, 0.25\n"
    "pass-through, 0.01 other records, stable order, seed 1.\n";

}  // namespace tarnwick::bench
