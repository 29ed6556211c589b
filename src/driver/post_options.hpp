#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/bill_options.hpp"
#include "format/node_address.hpp"
#include "post/messages.hpp"
#include "render/report_format.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The --part-size of a run that gives none.
inline constexpr std::size_t default_part_size = 60000;

/// The options that post the report in a FidoNet packet: --packet=DIR,
/// --post=AREA, --from=ADDRESS, --from-name=NAME, --origin=TEXT,
/// --part-size=BYTES, --bill-netmail and --nodelist=FILE.
struct PostOptions {
    std::optional<std::string> folder;  ///< --packet: where the packet goes
    std::optional<std::string> area;    ///< --post: the echomail area
    std::optional<NodeAddress> from;    ///< the hub's full address
    std::string from_name = default_poster_name;
    std::string origin = default_poster_name;
    std::size_t part_size = default_part_size;  ///< report bytes per echomail message at most
    bool bill_netmail = false;
    /// The first option given that needs --packet, by name; null for none.
    const char* option_needing_packet = nullptr;
    /// --nodelist, once for each file: the nodelists and point lists that
    /// name the sysops bills go to
    std::vector<std::string> nodelists;
};

/// The least --part-size: the heading block of an area whose name is as
/// long as a statistics file's name field holds, marked pass-through, its
/// figures at their usual eight digits, and one node row after it, so that
/// any part a cut area takes holds a row under its headings.
inline constexpr std::size_t smallest_part_size = 382;

/// Each parser takes an option's value into `options` and returns what was
/// wrong with it, one line, or nothing.
std::string parse_packet_folder(std::string_view text, PostOptions& options);
std::string parse_post_area(std::string_view text, PostOptions& options);
std::string parse_post_from(std::string_view text, PostOptions& options);
std::string parse_post_from_name(std::string_view text, PostOptions& options);
std::string parse_post_origin(std::string_view text, PostOptions& options);
std::string parse_part_size(std::string_view text, PostOptions& options);
void ask_bill_netmail(PostOptions& options);
std::string parse_nodelist(std::string_view text, PostOptions& options);

/// What is wrong with the posting options as a whole, given the report's
/// format, the bill options, the charset the messages are written in and
/// the --title, or nothing.
std::string post_options_problem(const PostOptions& options, ReportFormat format,
                                 const BillOptions& bill, Charset charset, std::string_view title);

}  // namespace tarnwick
