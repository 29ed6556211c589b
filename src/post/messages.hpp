#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "format/node_address.hpp"
#include "post/packet.hpp"
#include "post/report_parts.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The subject of the report's messages unless the run names another.
inline constexpr char default_subject[] = "EchoMail Flow Report";

/// Who the messages are from, and the origin line's text, unless the run
/// names others.
inline constexpr char default_poster_name[] = "Tarnwick";

/// Who posts, and how: the hub's full address, the name the messages come
/// from and the origin line's text, both written in `charset`, the charset
/// of every text's high bytes.
struct Poster {
    NodeAddress hub;
    std::string from_name = default_poster_name;
    std::string origin = default_poster_name;
    Charset charset = Charset::latin1;
};

/// When the messages are written and the serial of the first one's MSGID;
/// each message takes the next serial. Handed in, so that nothing here reads
/// a clock.
struct PostStamp {
    PacketTime time;
    std::uint32_t serial = 0;
};

/// `value` as eight lower-case hex digits, as MSGID serials and packet names
/// write it.
std::string eight_hex_digits(std::uint32_t value);

/// The text of `report` as FidoNet writes it: each line feed becomes a CR.
std::string fidonet_lines(std::string_view report);

/// Part `part` of `parts` (from 1) of the report as echomail in `area`:
/// `text`, one of split_at_lines' pieces. Advances `stamp.serial` by one.
PackedMessage echomail_part(const Poster& poster, std::string_view area, std::string_view subject,
                            std::string_view text, std::size_t part, std::size_t parts,
                            PostStamp& stamp);

/// The report (with line-feed line ends, as standard output has it) as
/// echomail in `area`, in as many parts as `part_size` asks; when there is
/// more than one, each subject ends " (N/M)". A subject, written in the
/// poster's charset, too long for its room is cut as cut_subject cuts it.
/// Advances `stamp.serial` by one
/// per part.
std::vector<PackedMessage> echomail_parts(const Poster& poster, std::string_view area,
                                          std::string_view subject, std::string_view report,
                                          std::size_t part_size, PostStamp& stamp);

/// A netmail to the sysop at `to`, named `to_name` (written in the poster's
/// charset, at most name_room bytes), holding `text` (line-feed line ends).
/// Advances `stamp.serial` by one.
PackedMessage netmail(const Poster& poster, const NodeAddress& to, std::string_view subject,
                      std::string_view text, PostStamp& stamp, std::string_view to_name = "Sysop");

/// The CHRS kludge's value for `charset`, such as "CP866 2".
std::string_view chrs_value(Charset charset);

}  // namespace tarnwick
