/*
 * Builds the report's messages as FidoNet packs them, echomail in one or more parts and netmail to
 * a single address. Both start from message_from, which fills in the sender and time, and then add
 * the addressing, the subject and a text of control lines and body. The caller's PostStamp runs
 * through every message: its time is shared, its serial moves on by one each time. Reusing a
 * stamp's old serial would repeat a MSGID.
 */
#include "post/messages.hpp"

#include <algorithm>
#include <array>

#include "post/posted_text.hpp"
#include "tool/name_table.hpp"
#include "tool/version.hpp"

namespace tarnwick {
namespace {

// FidoNet software takes a line that starts with this byte as control information, not as text to
// show.
constexpr char kludge = '\x01';

// "net/node", as SEEN-BY and PATH name a node.
std::string net_node(const NodeAddress& address) {
    return std::to_string(address.net) + "/" + std::to_string(address.node);
}

// "zone:net/node", as INTL names both ends.
std::string zone_net_node(const NodeAddress& address) {
    return std::to_string(address.zone) + ":" + net_node(address);
}

void append_kludge(std::string& text, std::string_view line) {
    text += kludge;
    text += line;
    text += '\r';
}

// The kludges every message of ours carries after its addressing ones.
void append_common_kludges(std::string& text, const Poster& poster, PostStamp& stamp) {
    // The message gets the serial as it stands and the next one finds it raised: starting at 7,
    // three parts carry 7, 8 and 9.
    append_kludge(text,
                  "MSGID: " + format_address(poster.hub) + " " + eight_hex_digits(stamp.serial++));
    append_kludge(text, "TZUTC: 0000");  // every time written is UTC
    append_kludge(text, "CHRS: " + std::string(chrs_value(poster.charset)));
    append_kludge(text, std::string("PID: Tarnwick ") + program_version);
}

// Makes sure the body ends its last line, so that what follows, such as the tear line, starts on a
// new one. An empty body adds nothing, as the kludges before it already end in a CR.
void append_body(std::string& text, std::string_view body) {
    text += fidonet_lines(guarded_lines(body));
    if (!text.empty() && text.back() != '\r') text += '\r';
}

// `subject` and " (N/M)" when there is more than one part, within the room
// a subject has.
std::string part_subject(std::string_view subject, std::size_t part, std::size_t parts,
                         Charset charset) {
    if (parts == 1) return std::string(cut_subject(subject, subject_room, charset));
    const std::string suffix = " (" + std::to_string(part) + "/" + std::to_string(parts) + ")";
    // The suffix is kept whole and the subject gives way: " (2/3)" takes 6 bytes, leaving
    // subject_room - 6. The min keeps the unsigned subtraction from wrapping round when the suffix
    // is longer than the room.
    const std::size_t room = subject_room - std::min(suffix.size(), subject_room);
    return std::string(cut_subject(subject, room, charset)) + suffix;
}

// Leaves the receiver, subject and text to the caller, and does not touch the serial.
PackedMessage message_from(const Poster& poster, const PostStamp& stamp) {
    PackedMessage message;
    message.from = poster.hub;
    message.time = stamp.time;
    message.from_name = poster.from_name;
    return message;
}

std::string echomail_text(const Poster& poster, std::string_view area, std::string_view part,
                          PostStamp& stamp) {
    // The order of lines is fixed by the echomail format: AREA comes first and has no kludge byte,
    // the tear line and origin close the text, and SEEN-BY and PATH follow. SEEN-BY is a plain
    // line too, while PATH is a kludge.
    std::string text = "AREA:" + std::string(area) + "\r";
    append_common_kludges(text, poster, stamp);
    append_body(text, part);
    text += "---\r";
    text += " * Origin: " + poster.origin + " (" + format_address(poster.hub) + ")\r";
    text += "SEEN-BY: " + net_node(poster.hub) + "\r";
    append_kludge(text, "PATH: " + net_node(poster.hub));
    return text;
}

}  // namespace

std::string eight_hex_digits(std::uint32_t value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(8, '0');
    // Fills from the right, four bits at a time: 0x1a2b puts b at index 7, then 2, a and 1, and
    // the zeros that remain give 00001a2b.
    for (std::size_t i = 8; i-- > 0; value >>= 4) text[i] = digits[value & 0xF];
    return text;
}

std::string fidonet_lines(std::string_view report) {
    std::string text(report);
    std::ranges::replace(text, '\n', '\r');
    return text;
}

std::vector<PackedMessage> echomail_parts(const Poster& poster, std::string_view area,
                                          std::string_view subject, std::string_view report,
                                          std::size_t part_size, PostStamp& stamp) {
    // Split in full before the first message is made, because each subject names the total number
    // of parts.
    const std::vector<std::string> parts = split_at_lines(report, part_size);
    std::vector<PackedMessage> messages;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        messages.push_back(
            echomail_part(poster, area, subject, parts[i], i + 1, parts.size(), stamp));
    }
    return messages;
}

PackedMessage echomail_part(const Poster& poster, std::string_view area, std::string_view subject,
                            std::string_view text, std::size_t part, std::size_t parts,
                            PostStamp& stamp) {
    PackedMessage message = message_from(poster, stamp);
    // Echomail has no single receiver, so it is addressed to the hub itself and to the name All.
    message.to = poster.hub;
    message.to_name = "All";
    message.subject = part_subject(subject, part, parts, poster.charset);
    message.text = echomail_text(poster, area, text, stamp);
    return message;
}

PackedMessage netmail(const Poster& poster, const NodeAddress& to, std::string_view subject,
                      std::string_view text, PostStamp& stamp, std::string_view to_name) {
    PackedMessage message = message_from(poster, stamp);
    message.to = to;
    message.attribute = attribute_private;
    message.to_name = to_name;
    message.subject = part_subject(subject, 1, 1, poster.charset);
    // INTL names the receiver first, then the sender, and has no room for points. These go in FMPT
    // and TOPT, left out when the point is 0: from 2:5020/1.3 to 2:5020/4 there is an FMPT 3 and
    // no TOPT.
    append_kludge(message.text, "INTL " + zone_net_node(to) + " " + zone_net_node(poster.hub));
    if (poster.hub.point != 0)
        append_kludge(message.text, "FMPT " + std::to_string(poster.hub.point));
    if (to.point != 0) append_kludge(message.text, "TOPT " + std::to_string(to.point));
    append_common_kludges(message.text, poster, stamp);
    append_body(message.text, text);
    return message;
}

std::string_view chrs_value(Charset charset) { return row_of(charsets, charset).chrs; }

}  // namespace tarnwick
