#pragma once

#include <string_view>

namespace tarnwick {

/// The page's style sheet, inline so that the page fetches nothing: a light
/// and a dark scheme after the reader's setting, columns that fit a phone,
/// wide tables that scroll in their own box, and a print layout.
extern const std::string_view html_style_sheet;

}  // namespace tarnwick
