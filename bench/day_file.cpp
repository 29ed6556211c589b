#include "day_file.hpp"

#include <algorithm>
#include <numeric>
#include <random>

#include "format/stat_records.hpp"

namespace tarnwick::bench {
namespace {

using Rng = std::mt19937_64;

constexpr std::uint32_t most_msgs_per_block = 500;
constexpr std::uint32_t least_message_bytes = 1000;
constexpr std::uint32_t most_message_bytes = 40000;

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

void put_other_record(std::vector<std::uint8_t>& out, Rng& rng) {
    std::uniform_int_distribution<std::uint16_t> type(3, 9), length(0, 64);
    const std::uint16_t record_length = length(rng);
    put16(out, type(rng));
    put16(out, record_length);
    out.insert(out.end(), record_length, std::uint8_t{0});
}

void put_area_header(std::vector<std::uint8_t>& out, const ShapeArea& area, std::uint32_t msgs,
                     std::uint32_t message_bytes) {
    put16(out, area_block_type);
    put16(out, 0);
    std::array<std::uint8_t, StatAreaHeader::name_field_size> name{};
    std::copy(area.name.begin(), area.name.end(), name.begin());
    out.insert(out.end(), name.begin(), name.end());
    put32(out, msgs);
    put32(out, msgs * message_bytes);
    put16(out, static_cast<std::uint16_t>(area.nodes.size()));
    put16(out, area.area_type);
}

// Every downlink gets the day's messages except the few it sent itself.
void put_node_record(std::vector<std::uint8_t>& out, const NodeAddress& address, std::uint32_t msgs,
                     std::uint32_t message_bytes, Rng& rng) {
    std::uniform_int_distribution<std::uint32_t> own(0, msgs / 10);
    const std::uint32_t msgs_out = msgs - own(rng);
    put16(out, address.zone);
    put16(out, address.net);
    put16(out, address.node);
    put16(out, address.point);
    put32(out, msgs_out);
    put32(out, msgs_out * message_bytes);
}

void put_area_block(std::vector<std::uint8_t>& out, const HubShape& shape, const ShapeArea& area,
                    Order order, Rng& rng) {
    std::uniform_int_distribution<std::uint32_t> msgs_of(0, most_msgs_per_block),
        size_of(least_message_bytes, most_message_bytes);
    const std::uint32_t msgs = msgs_of(rng);
    const std::uint32_t message_bytes = size_of(rng);
    put_area_header(out, area, msgs, message_bytes);
    std::vector<std::uint32_t> nodes = area.nodes;
    if (order == Order::shuffled) std::shuffle(nodes.begin(), nodes.end(), rng);
    for (std::uint32_t node : nodes) {
        put_node_record(out, shape.pool[node], msgs, message_bytes, rng);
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
    std::seed_seq seeds{static_cast<std::uint32_t>(options.seed),
                        static_cast<std::uint32_t>(options.seed >> 32), day};
    Rng rng(seeds);
    std::bernoulli_distribution other_first(options.other_share);
    bytes.clear();
    for (std::uint32_t area : area_order(shape, options.order, rng)) {
        if (other_first(rng)) put_other_record(bytes, rng);
        put_area_block(bytes, shape, shape.areas[area], options.order, rng);
    }
}

}  // namespace tarnwick::bench
