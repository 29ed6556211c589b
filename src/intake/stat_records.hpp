#pragma once

// The record layout of statistics files lives in format/stat_records.hpp.
// This header is left for code that included it for passthru_area_type;
// include intake/area_entry.hpp instead.
#include "intake/area_entry.hpp"
