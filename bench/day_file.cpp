/*
 * Builds one day's statistics file in memory from a fixed hub shape. make_day_file seeds a single
 * generator, takes the areas in the chosen order and hands each to put_area_block, which adds a
 * header and its node records to the shared StatWriter. All draws come from that one generator, so
 * adding, dropping or moving a draw changes what follows it in the file.
 */
#include "day_file.hpp"

#include <algorithm>
#include <numeric>
#include <random>

#include "format/stat_writer.hpp"

namespace tarnwick::bench {
namespace {

using Rng = std::mt19937_64;

// These limits keep an area's byte count within 32 bits: at most 500 * 40000 = 20000000.
constexpr std::uint32_t most_msgs_per_block = 500;
constexpr std::uint32_t least_message_bytes = 1000;
constexpr std::uint32_t most_message_bytes = 40000;

// A record the reader skips, as processors write their own between blocks.
void put_other_record(StatWriter& writer, Rng& rng) {
    // Types start at 3 to keep clear of 2, which the floor program decodes as an area block.
    std::uniform_int_distribution<std::uint16_t> type(3, 9), length(0, 64);
    const std::uint16_t record_length = length(rng);
    const std::uint16_t record_type = type(rng);
    writer.other(record_type, record_length);
}

// Every downlink gets the day's messages except the few it sent itself.
void put_node_record(StatWriter& writer, const NodeAddress& address, std::uint32_t msgs,
                     std::uint32_t message_bytes, Rng& rng) {
    // Of 500 messages a node wrote 0 to 50 itself and gets 450 to 500; below 10 messages the
    // division gives 0, so it gets them all.
    std::uniform_int_distribution<std::uint32_t> own(0, msgs / 10);
    const std::uint32_t msgs_out = msgs - own(rng);
    writer.node(address, msgs_out, msgs_out * message_bytes);
}

void put_area_block(StatWriter& writer, const HubShape& shape, const ShapeArea& area, Order order,
                    Rng& rng) {
    std::uniform_int_distribution<std::uint32_t> msgs_of(0, most_msgs_per_block),
        size_of(least_message_bytes, most_message_bytes);
    const std::uint32_t msgs = msgs_of(rng);
    const std::uint32_t message_bytes = size_of(rng);
    writer.area(area.name, msgs, msgs * message_bytes, area.area_type,
                static_cast<std::uint16_t>(area.nodes.size()));
    // A copy, because the shape is shared by all days and must keep its own order.
    std::vector<std::uint32_t> nodes = area.nodes;
    if (order == Order::shuffled) std::shuffle(nodes.begin(), nodes.end(), rng);
    for (std::uint32_t node : nodes) {
        put_node_record(writer, shape.pool[node], msgs, message_bytes, rng);
    }
}

std::vector<std::uint32_t> area_order(const HubShape& shape, Order order, Rng& rng) {
    std::vector<std::uint32_t> areas(shape.areas.size());
    std::iota(areas.begin(), areas.end(), 0u);
    if (order == Order::shuffled) std::shuffle(areas.begin(), areas.end(), rng);
    return areas;
}

}  // namespace

void make_day_file(const HubShape& shape, const GenOptions& options, unsigned day,
                   std::vector<std::uint8_t>& bytes) {
    // seed_seq works on 32-bit values, so the seed goes in as two halves: seed 1 on day 3 gives
    // {1, 0, 3}.
    std::seed_seq seeds{static_cast<std::uint32_t>(options.seed),
                        static_cast<std::uint32_t>(options.seed >> 32), day};
    Rng rng(seeds);
    std::bernoulli_distribution other_first(options.other_share);
    StatWriter writer;
    for (std::uint32_t area : area_order(shape, options.order, rng)) {
        if (other_first(rng)) put_other_record(writer, rng);
        put_area_block(writer, shape, shape.areas[area], options.order, rng);
    }
    bytes = writer.bytes();
}

}  // namespace tarnwick::bench
