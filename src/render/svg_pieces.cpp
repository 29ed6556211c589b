/*
 * Writes the fragments that charts are put together from, and estimates text widths from a small
 * table of character classes, since nothing here can measure a font. Several helpers leave an
 * element open for the caller to finish, and the strings they are given go out unescaped.
 */
#include "render/svg_pieces.hpp"

namespace tarnwick {

double advance_em(char32_t c) {
    constexpr std::u32string_view widest = U"%@MWmw";
    constexpr std::u32string_view narrow = U" !'(),./:;I[]`fijlrt|";
    // The order of the tests matters: M and W are caught here at a full em before the test for
    // capitals would give them 0.8. Anything beyond ASCII also counts as a full em.
    if (c >= 0x80 || widest.find(c) != std::u32string_view::npos) return 1.0;
    if (narrow.find(c) != std::u32string_view::npos) return 0.42;
    if (c >= 'A' && c <= 'Z') return 0.8;
    return 0.65;
}

double text_width(std::u32string_view text, double size) {
    double ems = 0.0;
    for (const char32_t c : text) ems += advance_em(c);
    return ems * size;
}

std::u32string fitted(std::u32string text, double size, double room, bool& cut) {
    cut = text_width(text, size) > room;
    if (!cut) return text;
    // The ellipsis is beyond ASCII and so takes one em. At size 10 in a room of 20, "abcd" is 26
    // wide; characters go until "a" at 6.5 plus 10 fits. If not even one character fits beside it,
    // the ellipsis stands alone.
    const double ellipsis = advance_em(U'\u2026') * size;
    while (!text.empty() && text_width(text, size) + ellipsis > room) text.pop_back();
    text += U'\u2026';
    return text;
}

void svg_begins(LineBuffer& line, std::string_view id, std::string_view heading, double height,
                std::string_view figure_class) {
    line.text("<figure class=\"");
    line.text(figure_class);
    line.text("\">\n");
    if (!heading.empty()) {
        line.text("<h3>");
        line.text(heading);
        line.text("</h3>\n");
    }
    line.text("<svg role=\"img\" aria-labelledby=\"");
    // The same id forms both label references, so it must be unique on the page, and the caller
    // has to give its description element the id ending in -desc.
    line.text(id);
    line.text("-title ");
    line.text(id);
    line.text("-desc\" viewBox=\"0 0 ");
    line.fixed(chart_width);
    line.text(" ");
    line.fixed(height);
    line.text("\">\n<title id=\"");
    line.text(id);
    line.text("-title\">");
}

void attribute(LineBuffer& line, std::string_view name, double value) {
    line.text(" ");
    line.text(name);
    line.text("=\"");
    line.fixed(value);
    line.text("\"");
}

void rect(LineBuffer& line, std::string_view css_class, double x, double y, double width,
          double height) {
    line.text("<rect class=\"");
    line.text(css_class);
    line.text("\"");
    attribute(line, "x", x);
    attribute(line, "y", y);
    attribute(line, "width", width);
    attribute(line, "height", height);
    line.text("/>");
}

void text_at(LineBuffer& line, std::string_view css_class, double x, double y) {
    line.text("<text class=\"");
    line.text(css_class);
    line.text("\"");
    attribute(line, "x", x);
    attribute(line, "y", y);
    line.text(">");
}

void legend_item(LineBuffer& line, std::string_view css_class, double x, std::string_view what) {
    // The square spans x to x + 12, so the text starts 5 units after it. Its y is the baseline,
    // 18.5, just above the square's lower edge at 20.
    rect(line, css_class, x, 8.0, 12.0, 12.0);
    text_at(line, "legend", x + 17.0, 18.5);
    line.text(what);
    line.text("</text>");
}

}  // namespace tarnwick
