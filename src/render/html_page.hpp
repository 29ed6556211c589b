#pragma once

#include <string_view>

#include "render/line_buffer.hpp"

namespace tarnwick {

/// A page's head and the opening of its <main>: UTF-8, the viewport, the
/// Content-Security-Policy that lets it load nothing, the colour schemes,
/// the generator, its <title> ("2:250/100, week 51: Tarnwick v1.05 `what`"
/// with a `title`) and the style sheet inline, `more_style` after it.
void write_page_head(LineBuffer& line, std::string_view what, std::string_view title,
                     std::string_view more_style = {});

/// What closes a page that write_page_head opened.
inline constexpr std::string_view page_end = "</main>\n</body>\n</html>\n";

}  // namespace tarnwick
