/*
 * Picks the report's renderer by format and gives it its title, handing the caller sole ownership.
 * The text renderer alone takes the passthru mark and the name form; the other three take the
 * charset instead.
 */
#include <utility>

#include "render/csv_report.hpp"
#include "render/html_report.hpp"
#include "render/json_report.hpp"
#include "render/renderer.hpp"
#include "render/text_report.hpp"

namespace tarnwick {

namespace {

std::unique_ptr<ReportRenderer> renderer_of(ReportFormat format, std::FILE* out, bool mark_passthru,
                                            Charset charset, NameForm name_form) {
    switch (format) {
        case ReportFormat::json:
            return std::make_unique<JsonReport>(out, charset);
        case ReportFormat::csv:
            return std::make_unique<CsvReport>(out, charset);
        case ReportFormat::html:
            return std::make_unique<HtmlReport>(out, charset);
        // Text leaves the switch for the return below, so every path through the function yields a
        // renderer.
        case ReportFormat::text:
            break;
    }
    return std::make_unique<TextReport>(out, mark_passthru, LineBuffer::default_capacity,
                                        std::move(name_form));
}

}  // namespace

std::unique_ptr<ReportRenderer> make_renderer(ReportFormat format, std::FILE* out,
                                              bool mark_passthru, Charset charset,
                                              std::string title, NameForm name_form) {
    auto renderer = renderer_of(format, out, mark_passthru, charset, std::move(name_form));
    // The title is kept in the base class, so one call serves every format. It has to be set
    // before start(), where the text report already prints it.
    renderer->set_title(std::move(title));
    return renderer;
}

}  // namespace tarnwick
