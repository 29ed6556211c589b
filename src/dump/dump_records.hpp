#pragma once

#include <cstdio>

#include "format/byte_source.hpp"
#include "format/record_walker.hpp"

namespace tarnwick::dump {

/// Lists every record of a statistics file on `out`, one line per area
/// header, node record and other record, reading the file exactly as the
/// report does, and the damage that ended it early, if any. Returns how the
/// walk ended.
WalkOutcome dump_records(ByteSource& source, std::FILE* out);

}  // namespace tarnwick::dump
