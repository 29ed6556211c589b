#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "render/line_buffer.hpp"
#include "report/trend.hpp"

namespace tarnwick {

// A trend's rows as cells of figures, which the text and the page write
// alike: a period's row of an area, a node or the periods' table.

struct CountCell {
    Wide value = 0;
};
struct CountChangeCell {
    SignedWide value = 0;
};
struct ShareCell {
    std::int64_t hundredths = 0;
};
struct ShareChangeCell {
    std::int64_t hundredths = 0;
};

/// A figure, or none (std::monostate): an area or a node a period lacks,
/// the first period's change.
using TrendCell = std::variant<std::monostate, CountCell, CountChangeCell, ShareCell,
                               ShareChangeCell, Amount, AmountChange>;

/// Bytes in, its change, bytes out, its change, then the same of messages.
std::vector<TrendCell> area_cells(const std::optional<AreaPoint>& point);
inline constexpr std::string_view area_headings[] = {"Bytes in", "Change", "Bytes out", "Change",
                                                     "Msgs in",  "Change", "Msgs out",  "Change"};

/// %Bytes, its change, % Msgs, its change, and with `billed` the bill and its change.
std::vector<TrendCell> node_cells(const std::optional<NodePoint>& point, bool billed);
inline constexpr std::string_view node_headings[] = {"%Bytes", "Change", "% Msgs",
                                                     "Change", "Bill",   "Change"};

/// Bytes in and messages in over all areas, and with `billed` the bill.
std::vector<TrendCell> period_cells(const TrendPeriod& period, bool billed);
inline constexpr std::string_view period_headings[] = {"Bytes in", "Msgs in", "Bill"};

/// How a cell is written: `none` for no figure, `separator` between groups
/// of three digits, `plus` before a change that went up.
struct CellForm {
    std::string_view none = "-";
    std::string_view separator;
    bool plus = true;
};

void write_cell(LineBuffer& line, const TrendCell& cell, const CellForm& form);
/// What write_cell writes, in characters, without a separator.
std::size_t cell_length(const TrendCell& cell, const CellForm& form);

}  // namespace tarnwick
