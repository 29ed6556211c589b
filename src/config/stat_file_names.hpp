#pragma once

#include <string>
#include <vector>

#include "config/settings.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

/// The statistics files in the order the configuration names them (the run
/// reads them the other way round).
std::vector<const NameItem*> stat_files_as_named(const Settings& settings);

/// Every statistics file named again, by the same name or another name of
/// the same file: its counts would enter the report twice.
void report_repeated_stat_files(const Settings& settings, const std::string& config_name,
                                Diagnostics& diagnostics);

}  // namespace tarnwick
