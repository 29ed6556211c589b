#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/node_address.hpp"
#include "render/charset.hpp"
#include "render/line_buffer.hpp"
#include "report/percent.hpp"
#include "report/wide.hpp"

namespace tarnwick {

/// A NODE TOTALS row as the node chart draws it.
struct ChartedNode {
    NodeAddress address;
    double bytes_cost = 0.0;
    double msgs_cost = 0.0;
};

/// One bar of the area chart: a name as read (bytes), its inbound bytes and
/// their share of all inbound bytes.
struct ChartedArea {
    std::string name;
    Wide bytes_in = 0;
    std::optional<Percentage> bytes_in_share;
};

/// The area chart's bars: the largest areas, and the rest summed in one bar
/// when there is a rest.
struct ChartedAreas {
    std::vector<ChartedArea> largest;
    Charset charset = Charset::latin1;  ///< of the names' bytes 0x80-0xFF
    std::uint64_t rest_count = 0;
    Wide rest_bytes_in = 0;
    std::optional<Percentage> rest_share;
};

/// An inline SVG figure of each node's NODE TOTALS shares, bytes and
/// messages side by side, largest by bytes first (of equal ones, the first
/// in `nodes`); or a line saying there is none.
void write_node_chart(LineBuffer& line, std::span<const ChartedNode> nodes);

/// An inline SVG figure of the areas by inbound bytes, largest first, the
/// rest in one bar; or a line saying there is no area.
void write_area_chart(LineBuffer& line, const ChartedAreas& areas);

}  // namespace tarnwick
