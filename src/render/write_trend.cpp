/*
 * Picks the writer for the requested format and passes the arguments through; the text writer
 * alone takes no charset.
 */
#include "render/write_trend.hpp"

#include "render/trend_csv.hpp"
#include "render/trend_html.hpp"
#include "render/trend_json.hpp"
#include "render/trend_text.hpp"

namespace tarnwick {

void write_trend(ReportFormat format, ByteSink out, const TrendFigures& trend, Charset charset,
                 std::string_view title) {
    switch (format) {
        case ReportFormat::json:
            write_json_trend(out, trend, charset, title);
            return;
        case ReportFormat::csv:
            write_csv_trend(out, trend, charset, title);
            return;
        case ReportFormat::html:
            write_html_trend(out, trend, charset, title);
            return;
        case ReportFormat::text:
            // Leaves the switch for the call below it, so a value that matches no case is written
            // as text too.
            break;
    }
    write_text_trend(out, trend, title);
}

}  // namespace tarnwick
