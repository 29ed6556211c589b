#pragma once

#include "config/settings.hpp"
#include "format/byte_source.hpp"
#include "format/record_walker.hpp"
#include "intake/traffic_tables.hpp"

namespace tarnwick {

/// Merges every area block of one statistics file into the tables: each
/// block's inbound counts and type, its node records, and the added node's
/// credit once every node record of the block was read. Short or odd input
/// only ends the reading; nothing is printed. Returns whether the file was
/// read whole, or where its reading stopped.
WalkOutcome read_stat_file(ByteSource& file, TrafficTables& tables, const Settings& settings);

}  // namespace tarnwick
