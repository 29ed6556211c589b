#pragma once

namespace tarnwick {

/// The form of the report on standard output. Apart from the renderers, so
/// that reading the command line does not compile against the report model.
enum class ReportFormat { text, json, csv, html };

}  // namespace tarnwick
