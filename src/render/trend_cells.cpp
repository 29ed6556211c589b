/*
 * Turns one period's figures of an area, a node or the whole trend into a row of typed cells, then
 * writes or measures one cell at a time. The builders fix a row's width and column order and leave
 * an empty cell where a figure is lacking, so that rows line up with their headings. write_cell
 * and cell_length visit the same variant with the same CellForm, so a change to one needs the
 * matching change in the other.
 */
#include "render/trend_cells.hpp"

#include "render/change_figures.hpp"

namespace tarnwick {
namespace {

// Gathers several lambdas into one callable whose overload std::visit picks by the cell's type. A
// TrendCell alternative without a handler does not compile.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Deduces the bases from the lambdas, whose types cannot be named.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

std::vector<TrendCell> area_cells(const std::optional<AreaPoint>& point) {
    // An absent point still gives a full row, one empty cell per heading.
    if (!point) return std::vector<TrendCell>(std::size(area_headings));
    const AreaCounts& counts = point->counts;
    const std::optional<AreaChange>& change = point->change;
    const auto changed = [&](SignedWide AreaChange::*figure) -> TrendCell {
        if (!change) return {};
        return CountChangeCell{(*change).*figure};
    };
    return {CountCell{counts.bytes_in},  changed(&AreaChange::bytes_in),
            CountCell{counts.bytes_out}, changed(&AreaChange::bytes_out),
            CountCell{counts.msgs_in},   changed(&AreaChange::msgs_in),
            CountCell{counts.msgs_out},  changed(&AreaChange::msgs_out)};
}

std::vector<TrendCell> node_cells(const std::optional<NodePoint>& point, bool billed) {
    // Starts with every cell empty, so that only the figures at hand need filling in, by column.
    std::vector<TrendCell> cells(billed ? 6 : 4);
    if (!point) return cells;
    cells[0] = ShareCell{point->bytes_cost};
    cells[2] = ShareCell{point->msgs_cost};
    if (point->change) {
        cells[1] = ShareChangeCell{point->change->bytes_cost};
        cells[3] = ShareChangeCell{point->change->msgs_cost};
    }
    // Columns 4 and 5 exist only when billed, so the flag is tested before either is written, even
    // if the point has a bill.
    if (billed && point->bill) cells[4] = *point->bill;
    if (billed && point->bill_change) cells[5] = *point->bill_change;
    return cells;
}

std::vector<TrendCell> period_cells(const TrendPeriod& period, bool billed) {
    std::vector<TrendCell> cells{CountCell{period.total_bytes_in}, CountCell{period.total_msgs_in}};
    if (billed) cells.push_back(period.bill ? TrendCell{*period.bill} : TrendCell{});
    return cells;
}

void write_cell(LineBuffer& line, const TrendCell& cell, const CellForm& form) {
    std::visit(
        Overloaded{
            [&](std::monostate) { line.text(form.none); },
            [&](const CountCell& count) { line.grouped(count.value, form.separator); },
            [&](const CountChangeCell& change) {
                signed_count(line, change.value, form.plus, form.separator);
            },
            [&](const ShareCell& share) { hundredths(line, share.hundredths, false); },
            [&](const ShareChangeCell& change) { hundredths(line, change.hundredths, form.plus); },
            [&](const Amount& amount) {
                line.amount(amount.units, amount.decimals, 0, form.separator);
            },
            [&](const AmountChange& change) {
                signed_amount(line, change, form.plus, form.separator);
            },
        },
        cell);
}

// Each branch pairs with write_cell's. Separators are not counted: 1234567 counts as 7 even when
// the form would group it.
std::size_t cell_length(const TrendCell& cell, const CellForm& form) {
    return std::visit(
        Overloaded{
            [&](std::monostate) { return form.none.size(); },
            [](const CountCell& count) { return digit_count(count.value); },
            [&](const CountChangeCell& change) {
                return signed_count_length(change.value, form.plus);
            },
            [](const ShareCell& share) { return hundredths_length(share.hundredths, false); },
            [&](const ShareChangeCell& change) {
                return hundredths_length(change.hundredths, form.plus);
            },
            [](const Amount& amount) {
                return LineBuffer::amount_length(amount.units, amount.decimals);
            },
            [&](const AmountChange& change) { return signed_amount_length(change, form.plus); },
        },
        cell);
}

}  // namespace tarnwick
