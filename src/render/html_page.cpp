/*
 * Writes a page's markup up to and including the opening of its main element into the caller's
 * line buffer, filling in the version, the title and the style sheets. The caller adds the body
 * and then page_end, which closes the elements left open here.
 */
#include "render/html_page.hpp"

#include "render/escape.hpp"
#include "render/html_style.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

// The page loads nothing: no script, no font, no image, no frame.
constexpr std::string_view head_begins =
    "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
    "style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'\">\n"
    "<meta name=\"color-scheme\" content=\"light dark\">\n";

}  // namespace

void write_page_head(LineBuffer& line, std::string_view what, std::string_view title,
                     std::string_view more_style) {
    line.text(head_begins);
    line.text("<meta name=\"generator\" content=\"Tarnwick ");
    line.text(program_version);
    line.text("\">\n<title>");
    if (!title.empty()) {
        // Only the title is escaped; `what` and `more_style` go out as they are, so they must
        // already be valid markup and CSS.
        line.text(html_text(title, Charset::utf8));
        line.text(": ");
    }
    line.text("Tarnwick v");
    line.text(program_version);
    line.text(" ");
    line.text(what);
    line.text("</title>\n<style>");
    line.text(html_style_sheet);
    line.text(more_style);
    line.text("</style>\n</head>\n<body>\n<main>\n");
}

}  // namespace tarnwick
