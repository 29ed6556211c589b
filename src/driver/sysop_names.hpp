#pragma once

#include <span>
#include <string>
#include <vector>

#include "config/nodelist.hpp"
#include "report/report_sink.hpp"
#include "tool/diagnostics.hpp"

namespace tarnwick {

/// Why one of the --nodelist files cannot be opened, one line; empty when
/// every one can. Asked before anything is written.
std::string nodelist_problem(const std::vector<std::string>& files);

/// The sysops' names the --nodelist files give, each line not read a
/// warning; a later file's entry takes the place of an earlier one's.
SysopNames read_sysop_names(const std::vector<std::string>& files, Diagnostics& diagnostics);

/// A warning for each payer with a share to bill whom no --nodelist file
/// names: its netmail goes to "Sysop".
void report_unlisted_payers(std::span<const BillPayerFigures> payers, const SysopNames& names,
                            const std::vector<std::string>& files, Diagnostics& diagnostics);

}  // namespace tarnwick
