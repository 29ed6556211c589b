#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tarnwick {

/// Every kind of finding a run or a check reports: the one closed list. The
/// kinds that count for --strict come first, in the order --help lists them.
enum class FindingKind {
    cannot_open_stat_file,
    stat_file_read_error,
    stat_file_cut,
    stat_file_changed,
    no_area_block,
    stat_file_repeated,
    config_read_error,
    unknown_keyword,
    long_line,
    address_not_whole,
    address_without_zone,
    addnode_adds_nothing,
    filter_matches_nothing,
    argument_ignored,
    bill_exclude_matches_nothing,
    bill_without_payer,
    count_overflow,
    nodelist_unreadable,
    // Warnings, and the errors that end the run with status 1.
    cannot_open,
    no_statfile,
    addnode_repeated,
    addnode_extra_arguments,
    addnode_without_address,
    nodelist_line,
    payer_not_in_nodelist,
    history_unusable,
};

/// What a kind is called and what it means.
struct FindingKindRow {
    FindingKind kind;
    std::string_view name;     ///< short and machine-stable: the GNU form's [KIND]
    std::string_view meaning;  ///< as --help lists it
    /// Reported as an error, it makes --strict end with status 2: the
    /// report was written but cannot be trusted. An error that ends the run
    /// (status 1, no report) does not count, nor does a warning.
    bool counts_for_strict;
};

/// One row a kind, in the order of FindingKind.
inline constexpr std::array finding_kinds = {
    FindingKindRow{FindingKind::cannot_open_stat_file, "cannot-open-stat-file",
                   "a statistics file not opened", true},
    FindingKindRow{FindingKind::stat_file_read_error, "stat-file-read-error",
                   "a statistics file that could not be read", true},
    FindingKindRow{FindingKind::stat_file_cut, "stat-file-cut",
                   "a statistics file cut short or damaged", true},
    FindingKindRow{FindingKind::stat_file_changed, "stat-file-changed",
                   "a statistics file changed while read", true},
    FindingKindRow{FindingKind::no_area_block, "no-area-block",
                   "a statistics file empty or without areas", true},
    FindingKindRow{FindingKind::stat_file_repeated, "stat-file-repeated",
                   "a statistics file named twice", true},
    FindingKindRow{FindingKind::config_read_error, "config-read-error",
                   "the configuration not read to its end", true},
    FindingKindRow{FindingKind::unknown_keyword, "unknown-keyword", "an invalid keyword", true},
    FindingKindRow{FindingKind::long_line, "long-line", "a configuration line over 119 characters",
                   true},
    FindingKindRow{FindingKind::address_not_whole, "address-not-whole",
                   "an address that does not parse whole", true},
    FindingKindRow{FindingKind::address_without_zone, "address-without-zone",
                   "an address without a zone", true},
    FindingKindRow{FindingKind::addnode_adds_nothing, "addnode-adds-nothing",
                   "an addnode in zone 0", true},
    FindingKindRow{FindingKind::filter_matches_nothing, "filter-matches-nothing",
                   "a hubarea that matches no area", true},
    FindingKindRow{FindingKind::argument_ignored, "argument-ignored",
                   "a second configuration name, ignored", true},
    FindingKindRow{FindingKind::bill_exclude_matches_nothing, "bill-exclude-matches-nothing",
                   "a --bill-exclude in no NODE TOTALS row", true},
    FindingKindRow{FindingKind::bill_without_payer, "bill-without-payer",
                   "a bill that no node pays", true},
    FindingKindRow{FindingKind::count_overflow, "count-overflow",
                   "a count held at the largest 64-bit value", true},
    FindingKindRow{FindingKind::nodelist_unreadable, "nodelist-unreadable",
                   "a --nodelist file that could not be read", true},
    FindingKindRow{FindingKind::cannot_open, "cannot-open", "the configuration not opened", false},
    FindingKindRow{FindingKind::no_statfile, "no-statfile", "no statistics file named", false},
    FindingKindRow{FindingKind::addnode_repeated, "addnode-repeated",
                   "addnode on more than one line", false},
    FindingKindRow{FindingKind::addnode_extra_arguments, "addnode-extra-arguments",
                   "addnode with more than one address", false},
    FindingKindRow{FindingKind::addnode_without_address, "addnode-without-address",
                   "addnode without an address", false},
    FindingKindRow{FindingKind::nodelist_line, "nodelist-line", "a nodelist line not read", false},
    FindingKindRow{FindingKind::payer_not_in_nodelist, "payer-not-in-nodelist",
                   "a payer that no --nodelist file names", false},
    FindingKindRow{FindingKind::history_unusable, "history-unusable",
                   "a --history file that cannot be used", false},
};

namespace finding_kind_detail {
constexpr bool rows_in_order() {
    for (std::size_t i = 0; i < finding_kinds.size(); ++i) {
        if (finding_kinds[i].kind != static_cast<FindingKind>(i)) return false;
    }
    return true;
}
}  // namespace finding_kind_detail
static_assert(finding_kind_detail::rows_in_order(), "finding_kinds is in the order of FindingKind");
// A kind added after the last row must bring its row: the list is closed.
static_assert(finding_kinds.back().kind == FindingKind::history_unusable,
              "the last kind is the last row");

/// The row of `kind`.
constexpr const FindingKindRow& row_of(FindingKind kind) {
    return finding_kinds[static_cast<std::size_t>(kind)];
}

}  // namespace tarnwick
