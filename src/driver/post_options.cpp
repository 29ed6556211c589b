/*
 * Reads the values of the posting options one by one into a shared PostOptions, then judges them
 * as a set. A parser answers with an empty string for success or one line of complaint, and those
 * whose option is pointless without a packet also leave its name behind. post_options_problem has
 * to come after them, since its rules span several options, such as the origin's width against the
 * hub's address.
 */
#include "driver/post_options.hpp"

#include <charconv>
#include <optional>
#include <tuple>

#include "config/address_shape.hpp"
#include "post/limits.hpp"
#include "post/packet.hpp"
#include "tool/name_table.hpp"

namespace tarnwick {
namespace {

void needs_packet(const char* name, PostOptions& options) {
    // The first name stays: --origin followed by --from, with no folder, is answered with
    // "--origin needs --packet". Only the pointer is kept, so `name` must outlive `options`, as
    // the string literals passed here do.
    if (!options.option_needing_packet) options.option_needing_packet = name;
}

}  // namespace

std::string parse_packet_folder(std::string_view text, PostOptions& options) {
    // An empty value would still set the optional, and the later checks ask only whether it is
    // set.
    if (text.empty()) return "the --packet folder is empty";
    options.folder = std::string(text);
    return {};
}

std::string parse_post_area(std::string_view text, PostOptions& options) {
    needs_packet("--post", options);
    // Stored before it is judged, so a refused area stays in `options`: the returned text alone
    // tells.
    options.area = std::string(text);
    return area_problem(text);
}

std::string parse_post_from(std::string_view text, PostOptions& options) {
    needs_packet("--from", options);
    const std::optional<NodeAddress> address = full_address(text);
    if (!address) {
        return "invalid --from address '" + std::string(text) +
               "' (the hub's full address: zone:net/node or zone:net/node.point)";
    }
    // A packet has no zone 0, and its header writes net 65535 for a point's
    // own net: a hub there could not be told from a point.
    if (address->zone == 0 || address->net == 65535) {
        return "invalid --from address '" + std::string(text) +
               "' (a packet needs a zone from 1 and a net below 65535)";
    }
    options.from = *address;
    return {};
}

std::string parse_post_from_name(std::string_view text, PostOptions& options) {
    needs_packet("--from-name", options);
    options.from_name = std::string(text);
    return from_name_problem(text);
}

std::string parse_post_origin(std::string_view text, PostOptions& options) {
    needs_packet("--origin", options);
    options.origin = std::string(text);
    return {};  // its width depends on --from: checked with the options as a whole
}

// A count of at least smallest_part_size, in decimal digits only.
std::string parse_part_size(std::string_view text, PostOptions& options) {
    needs_packet("--part-size", options);
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars stops quietly at the first non-digit: "60000x" gives 60000 without an error, and
    // only the test of `end` refuses it. Empty, signed and overflowing values come back as errors.
    if (error != std::errc{} || end != text.data() + text.size() || size < smallest_part_size) {
        return "invalid part size '" + std::string(text) + "' (use a whole number of bytes from " +
               std::to_string(smallest_part_size) + ", an area's headings and a row)";
    }
    options.part_size = size;
    return {};
}

void ask_bill_netmail(PostOptions& options) {
    needs_packet("--bill-netmail", options);
    options.bill_netmail = true;
}

std::string parse_nodelist(std::string_view text, PostOptions& options) {
    if (text.empty()) return "the --nodelist file name is empty";
    // No needs_packet here: the list needs --bill-netmail, which asks for the packet itself.
    options.nodelists.emplace_back(text);
    return {};
}

std::string post_options_problem(const PostOptions& options, ReportFormat format,
                                 const BillOptions& bill, Charset charset, std::string_view title) {
    // Tested before the folder, so a lone --nodelist is told of --bill-netmail, the nearer need,
    // and not of --packet.
    if (options.bill_netmail && !bill.asked) return "--bill-netmail needs --bill";
    if (!options.nodelists.empty() && !options.bill_netmail) {
        return "--nodelist needs --bill-netmail";
    }
    if (!options.folder) {
        if (options.option_needing_packet) {
            return std::string(options.option_needing_packet) + " needs --packet";
        }
        return {};
    }
    if (format != ReportFormat::text) {
        return "--packet carries the text report: it cannot go with --format=" +
               std::string(name_of(report_formats, format));
    }
    if (!options.from) return "--packet needs --from=ADDRESS, the hub's full address";
    if (!options.area && !options.bill_netmail) {
        return "--packet needs --post=AREA or --bill-netmail: nothing to put in it";
    }
    // `from` is known to be set by now; moving this above its test would dereference an empty
    // optional.
    if (std::string problem = origin_problem(options.origin, *options.from); !problem.empty()) {
        return problem;
    }
    // The subject is cut to its room; the title line and the origin line have room enough.
    constexpr std::size_t any_size = std::string::npos;
    // The braced list needs tuples of one type, hence the title copied into a std::string.
    for (const auto& [what, text, room] :
         {std::tuple("the sender name", options.from_name, name_room),
          std::tuple("the origin text", options.origin, any_size),
          std::tuple("the title", std::string(title), any_size)}) {
        if (std::string problem = posted_text_problem(what, text, charset, room);
            !problem.empty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace tarnwick
