#pragma once

#include <array>

#include "tool/name_table.hpp"

namespace tarnwick {

/// The form of the report on standard output. Apart from the renderers, so
/// that reading the command line does not compile against the report model.
enum class ReportFormat { text, json, csv, html };

/// What --format calls each form.
inline constexpr std::array<NamedValue<ReportFormat>, 4> report_formats{{
    {ReportFormat::text, "text"},
    {ReportFormat::json, "json"},
    {ReportFormat::csv, "csv"},
    {ReportFormat::html, "html"},
}};

}  // namespace tarnwick
