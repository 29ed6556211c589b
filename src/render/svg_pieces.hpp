#pragma once

#include <string>
#include <string_view>

#include "render/line_buffer.hpp"

namespace tarnwick {

// The pieces the page's SVG charts are drawn with.

/// Every chart is drawn in a box this wide, in the SVG's own units; the page
/// scales it to the column.
inline constexpr double chart_width = 360.0;
inline constexpr double chart_margin = 8.0;
inline constexpr double legend_height = 26.0;
/// The font sizes of the labels and of the figures, in the SVG's units.
inline constexpr double label_size = 14.0;
inline constexpr double value_size = 12.0;

/// A character's advance in ems, on the wide side of the sans-serif faces a
/// page meets (DejaVu Sans among the widest), so that a label reckoned to
/// fit does fit: the chart cannot measure its text, having no script.
double advance_em(char32_t c);
double text_width(std::u32string_view text, double size);

/// `text` as it fits in `room` at `size`: whole, or cut short with an
/// ellipsis; `cut` says which.
std::u32string fitted(std::u32string text, double size, double room, bool& cut);

/// Opens a chart's figure, with `heading` over it when not empty, and its
/// <svg> of `height`, labelled by ID-title and ID-desc, up to the content
/// of its <title>, which the caller writes, then the rest.
void svg_begins(LineBuffer& line, std::string_view id, std::string_view heading, double height,
                std::string_view figure_class = "chart panel");

/// ` name="value"`, the value with two decimals.
void attribute(LineBuffer& line, std::string_view name, double value);
void rect(LineBuffer& line, std::string_view css_class, double x, double y, double width,
          double height);
/// Opens a <text>; the caller writes its content and "</text>".
void text_at(LineBuffer& line, std::string_view css_class, double x, double y);
/// A legend's square of `css_class` at `x` on the chart's first line, and `what` after it.
void legend_item(LineBuffer& line, std::string_view css_class, double x, std::string_view what);

}  // namespace tarnwick
