#pragma once

#include "config/settings.hpp"
#include "format/byte_source.hpp"
#include "format/stat_records.hpp"
#include "intake/traffic_tables.hpp"

namespace tarnwick {

/// Merges every area block of one statistics file into the tables. Short or
/// odd input only ends the reading; nothing is printed.
void read_stat_file(ByteSource& file, TrafficTables& tables, const Settings& settings);

/// Applies one area block: the header's inbound counts and type, its node
/// records, and the added node's credit once every node record was read.
void read_area_block(ByteSource& file, AreaEntry& area, const StatAreaHeader& header,
                     TrafficTables& tables, const Settings& settings);

}  // namespace tarnwick
