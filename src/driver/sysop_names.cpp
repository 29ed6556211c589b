/*
 * Handles the nodelist files in two passes: one opens each merely to find the first that fails,
 * the other opens them again and reads them in order into one name table. A file that fails only
 * in the second pass is reported and left out, so the rest still count. The table then serves to
 * look up a bill's payers by address key.
 */
#include "driver/sysop_names.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "tool/open_for_reading.hpp"

namespace tarnwick {

std::string nodelist_problem(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (!open_for_reading(file.c_str())) {
            return "cannot open the --nodelist file '" + file + "': " + std::strerror(errno);
        }
    }
    return {};
}

SysopNames read_sysop_names(const std::vector<std::string>& files, Diagnostics& diagnostics) {
    SysopNames names;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            diagnostics.report(Finding::error(file, 0, FindingKind::nodelist_unreadable,
                                              "the nodelist cannot be opened"));
            continue;
        }
        read_nodelist(in, file, names, diagnostics);
    }
    return names;
}

void report_unlisted_payers(std::span<const BillPayerFigures> payers, const SysopNames& names,
                            const std::vector<std::string>& files, Diagnostics& diagnostics) {
    // The warnings are attached to files.front(), which an empty list does not have.
    if (files.empty()) return;
    for (const BillPayerFigures& payer : payers) {
        if (payer.units == 0 || names.contains(address_key(payer.address))) continue;
        diagnostics.report(
            Finding::warning(files.front(), 0, FindingKind::payer_not_in_nodelist,
                             "payer " + format_address(payer.address) +
                                 " is in no --nodelist file: its bill goes to 'Sysop'"));
    }
}

}  // namespace tarnwick
