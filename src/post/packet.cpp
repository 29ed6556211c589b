#include "post/packet.hpp"

#include <string_view>
#include <utility>

#include "format/little_endian.hpp"

namespace tarnwick {
namespace {

constexpr std::uint16_t packet_type = 2;
constexpr std::uint16_t packed_message_type = 2;
// No product code of our own: 0xFE is the one for programs without one.
constexpr std::uint8_t product_code_low = 0xFE;
constexpr std::uint8_t product_code_high = 0x00;
constexpr std::uint8_t revision_major = 1;
constexpr std::uint8_t revision_minor = 5;
// The capability word says type 2+; its copy is the same word byte-swapped.
constexpr std::uint16_t capability_word = 0x0001;
constexpr std::uint16_t capability_copy = 0x0100;
// A point that sends a packet writes net 0xFFFF and its real net in the
// auxiliary net, so that older software takes it for its boss.
constexpr std::uint16_t point_net = 0xFFFF;

void append_u8(std::string& bytes, std::uint8_t value) { bytes += static_cast<char>(value); }

// `text` up to its first NUL and at most `room` bytes, then the NUL.
void append_field(std::string& bytes, std::string_view text, std::size_t room) {
    text = text.substr(0, text.find('\0'));
    bytes.append(text.substr(0, room));
    bytes += '\0';
}

void append_header(std::string& bytes, const PacketHeader& header) {
    const bool from_point = header.from.point != 0;
    append_le16(bytes, header.from.node);
    append_le16(bytes, header.to.node);
    append_le16(bytes, header.time.year);
    append_le16(bytes, static_cast<std::uint16_t>(header.time.month - 1));  // 0 is January
    append_le16(bytes, header.time.day);
    append_le16(bytes, header.time.hour);
    append_le16(bytes, header.time.minute);
    append_le16(bytes, header.time.second);
    append_le16(bytes, 0);  // baud
    append_le16(bytes, packet_type);
    append_le16(bytes, from_point ? point_net : header.from.net);
    append_le16(bytes, header.to.net);
    append_u8(bytes, product_code_low);
    append_u8(bytes, revision_major);
    bytes.append(8, '\0');  // no password
    append_le16(bytes, header.from.zone);
    append_le16(bytes, header.to.zone);
    append_le16(bytes, from_point ? header.from.net : 0);  // auxiliary net
    append_le16(bytes, capability_copy);
    append_u8(bytes, product_code_high);
    append_u8(bytes, revision_minor);
    append_le16(bytes, capability_word);
    append_le16(bytes, header.from.zone);
    append_le16(bytes, header.to.zone);
    append_le16(bytes, header.from.point);
    append_le16(bytes, header.to.point);
    append_le32(bytes, 0);  // product data
}

void append_message(std::string& bytes, const PackedMessage& message) {
    append_le16(bytes, packed_message_type);
    append_le16(bytes, message.from.node);
    append_le16(bytes, message.to.node);
    append_le16(bytes, message.from.net);
    append_le16(bytes, message.to.net);
    append_le16(bytes, message.attribute);
    append_le16(bytes, 0);  // cost
    append_field(bytes, message_date(message.time), 19);
    append_field(bytes, message.to_name, name_room);
    append_field(bytes, message.from_name, name_room);
    append_field(bytes, message.subject, subject_room);
    append_field(bytes, message.text, message.text.size());
}

}  // namespace

PacketBuilder::PacketBuilder(const PacketHeader& header) { append_header(bytes_, header); }

void PacketBuilder::add(const PackedMessage& message) { append_message(bytes_, message); }

void PacketBuilder::end() { append_le16(bytes_, 0); }

std::string PacketBuilder::take() { return std::exchange(bytes_, {}); }

std::string packet_bytes(const PacketHeader& header, std::span<const PackedMessage> messages) {
    PacketBuilder packet(header);
    for (const PackedMessage& message : messages) packet.add(message);
    packet.end();
    return packet.take();
}

}  // namespace tarnwick
