// Report lines rendered two ways, through snprintf with the report's formats
// and through LineBuffer (the text report's lines and the CSV table's rows),
// must give the same bytes. The input is read as a
// stream of draws: the buffer's size, then one line kind after another with
// its figures (counters, doubles from raw bits or from the cost share's own
// formula, addresses, area names). Missing bytes read as zero.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "property.hpp"
#include "render/csv_report.hpp"
#include "render/line_buffer.hpp"
#include "render/text_report.hpp"
#include "report_lines.hpp"

namespace {

using namespace tarnwick;
using fuzzing::check;

class Draws {
  public:
    explicit Draws(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool empty() const { return bytes_.empty(); }

    std::uint8_t byte() {
        if (bytes_.empty()) return 0;
        const std::uint8_t b = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return b;
    }

    std::uint64_t bits(int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; i += 8) value = value << 8 | byte();
        return value;
    }

    // Counters of every size, so that short fields and each width's edge
    // come up as often as the 64-bit extremes.
    std::uint64_t counter() {
        switch (byte() % 5) {
            case 0:
                return byte() % 4;
            case 1:
                return bits(16);
            case 2:
                return bits(32);
            case 3:
                return ~std::uint64_t{0} - byte();
            default:
                return bits(64);
        }
    }

    std::uint64_t divisor() { return std::max<std::uint64_t>(counter(), 1); }

    double share() {
        switch (byte() % 8) {
            case 0:
                return std::bit_cast<double>(bits(64));  // NaNs, infinities, subnormals
            case 1: {                                    // the report's own formula
                const double node_part =
                    static_cast<double>(counter()) / static_cast<double>(divisor());
                const double area_part =
                    static_cast<double>(counter()) / static_cast<double>(divisor());
                return (node_part * area_part) * 100.0;
            }
            case 2:
                return static_cast<double>(bits(32)) / 1000.0;  // ties at x.xx5
            case 3: {                                           // a neighbour of a tie
                const double tie = static_cast<double>(bits(24)) / 1000.0;
                return std::nextafter(tie, byte() % 2 == 0 ? 0.0 : 1e300);
            }
            case 4: {  // a few steps either side of the end of exact hundredths
                double value = 0x1p64 / 100;
                const double toward = byte() % 2 == 0 ? 0.0 : 1e300;
                for (int steps = byte() % 4; steps > 0; --steps)
                    value = std::nextafter(value, toward);
                return byte() % 2 == 0 ? value : -value;
            }
            case 5: {  // exponents within the range of exact hundredths, either sign
                const std::uint64_t exponent = 1023 - 70 + byte() % 130;
                const std::uint64_t rest = bits(64) & ~(std::uint64_t{0x7ff} << 52);
                return std::bit_cast<double>(rest | exponent << 52);
            }
            case 6:  // exact binary ties on a half hundredth, either sign
                return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits(32))) / 8.0;
            default:
                return static_cast<double>(bits(64));  // wide whole numbers
        }
    }

    // Addresses come back as a report's rows name them again and again: the
    // renderers keep the text of each met before.
    NodeAddress address() {
        if (byte() % 4 == 0 && !seen_.empty()) return seen_[byte() % seen_.size()];
        const NodeAddress drawn{static_cast<std::uint16_t>(bits(16)),
                                static_cast<std::uint16_t>(bits(16)),
                                static_cast<std::uint16_t>(bits(16)),
                                static_cast<std::uint16_t>(byte() % 2 == 0 ? 0 : bits(16))};
        if (seen_.size() < 16) seen_.push_back(drawn);
        return drawn;
    }

    // Area names hold no NUL: the statistics reader ends a name at the first.
    std::string name() {
        std::string text(byte() % 40, ' ');
        for (char& c : text) c = static_cast<char>(std::max<std::uint8_t>(byte(), 1));
        return text;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::vector<NodeAddress> seen_;
};

testing::NodeRowFigures node_row(Draws& draws) {
    testing::NodeRowFigures row;
    row.address = draws.address();
    row.bytes_out = draws.counter();
    row.msgs_out = draws.counter();
    row.area_bytes_out = draws.divisor();
    row.area_msgs_out = draws.divisor();
    row.bytes_cost = draws.share();
    row.msgs_cost = draws.share();
    return row;
}

testing::AreaFigures area_lines(Draws& draws) {
    testing::AreaFigures area;
    area.name = draws.name();
    area.marked = draws.byte() % 2 == 1;
    area.bytes_in = draws.counter();
    area.bytes_out = draws.counter();
    area.msgs_in = draws.counter();
    area.msgs_out = draws.counter();
    area.total_bytes_in = draws.counter();
    area.total_msgs_in = draws.counter();
    return area;
}

// What each renderer writes, and what snprintf gives for it.
struct Rendered {
    TextReport& text;
    CsvReport& csv;
    std::string printed_text;
    std::string printed_csv;
    std::string area_name;  ///< of the last area row
};

// Renders the next line both ways, as text and as CSV.
void render_next(Draws& draws, Rendered& out) {
    switch (draws.byte() % 3) {
        case 0: {
            const testing::NodeRowFigures row = node_row(draws);
            testing::render_node_row(out.text, row);
            testing::render_node_row(out.csv, row);
            out.printed_text += testing::printed_node_row(row);
            out.printed_csv += testing::printed_csv_node_row(row, out.area_name);
            break;
        }
        case 1: {
            const testing::NodeTotalFigures row{draws.address(), draws.share(), draws.share()};
            testing::render_node_total(out.text, row);
            testing::render_node_total(out.csv, row);
            out.printed_text += testing::printed_node_total(row);
            out.printed_csv += testing::printed_csv_node_total(row);
            break;
        }
        default: {
            const testing::AreaFigures area = area_lines(draws);
            testing::render_area_lines(out.text, area);
            testing::render_area_lines(out.csv, area);
            out.printed_text += testing::printed_area_lines(area);
            out.printed_csv += testing::printed_csv_area_row(area);
            out.area_name = area.name;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Draws draws(std::span<const std::uint8_t>(data, size));
    // Small buffers split fields across writes; 0 stands for the default.
    const std::size_t drawn = draws.byte();
    const std::size_t capacity = drawn == 0 ? LineBuffer::default_capacity : drawn;
    std::string text_bytes;
    std::string csv_bytes;
    std::string printed_text;
    std::string printed_csv;
    {
        TextReport text(text_bytes, true, capacity);
        CsvReport csv(csv_bytes, Charset::latin1, capacity);
        Rendered out{text, csv, {}, {}, {}};
        do render_next(draws, out);
        while (!draws.empty());
        text.report_ends();
        csv.report_ends();
        printed_text = std::move(out.printed_text);
        printed_csv = std::move(out.printed_csv);
    }
    check(text_bytes == printed_text, "LineBuffer and printf differ in the text report");
    check(csv_bytes == printed_csv, "LineBuffer and printf differ in the CSV table");
    return 0;
}
