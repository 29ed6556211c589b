#pragma once

#include <string>

#include "config/settings.hpp"
#include "format/stat_damage.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

// The findings about the statistics files the pass reads, each with the
// place an operator mends it: the configuration line for a name, the
// statistics file itself for its bytes.

/// A statistics file that cannot be opened; `error` is the errno of the attempt.
Finding unopenable_stat_file(const NameItem& file, const std::string& config_name, int error);

/// A file that was not read whole: where, what was wrong, and what was
/// lost; or one that changed while it was read.
Finding stat_file_cut(const std::string& name, const StatDamage& damage);

/// A file without a single area block, an empty one too: a day lost, or no
/// statistics file at all.
Finding stat_file_without_areas(const std::string& name);

}  // namespace tarnwick
