#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/node_address.hpp"
#include "render/line_buffer.hpp"
#include "report/percent.hpp"
#include "report/wide.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// Large figures on the page are grouped by three with a thin space
/// (U+2009, here in UTF-8), which reads as no decimal mark in any language.
inline constexpr std::string_view thin_space = "\xE2\x80\x89";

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
    bool passthru = false;  ///< the area's type is pass-through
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

/// One payer of the bill as its chart draws it.
struct ChartedPayer {
    NodeAddress address;
    Percentage percent;  ///< of the bill
    std::uint64_t units = 0;
};

/// The bill as its chart draws it, when one was asked for.
struct ChartedBill {
    bool asked = false;
    unsigned decimals = 2;
    std::vector<ChartedPayer> payers;  ///< in NODE TOTALS order
};

/// An inline SVG figure of each node's NODE TOTALS shares, bytes and
/// messages side by side, largest by bytes first (of equal ones, the first
/// in `nodes`); or a line saying there is none.
void write_node_chart(LineBuffer& line, std::span<const ChartedNode> nodes);

/// An inline SVG figure of the bill: each payer's share and amount, largest
/// first (of equal ones, the first in `bill.payers`); or a line saying that
/// no node pays.
void write_bill_chart(LineBuffer& line, const ChartedBill& bill);

/// An inline SVG figure of the areas by inbound bytes, largest first, the
/// rest in one bar, pass-through areas marked; or a line saying there is no
/// area. A name too wide for its row is cut short with an ellipsis, the
/// whole of it in the bar's tooltip.
void write_area_chart(LineBuffer& line, const ChartedAreas& areas);

}  // namespace tarnwick
