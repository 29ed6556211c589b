/*
 * Builds a statistics file in memory, record by record, and hands it out as bytes or writes it to
 * a stream or path. An area block stays open while node records are added; starting another area,
 * record or raw piece closes it, which fills in the node count and record length the caller left
 * out. Values the caller did give are stored as they are, so files whose numbers disagree with
 * their contents can be built too. Output closes the block in a copy, so more nodes can still be
 * added afterwards.
 */
#include "format/stat_writer.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "format/little_endian.hpp"
#include "format/stat_layout.hpp"

namespace tarnwick {

// Appends a record's part as zero bytes; its fields are stored at their
// offsets, little-endian whatever the machine.
std::uint8_t* StatWriter::append(std::size_t size) {
    const std::size_t start = bytes_.size();
    bytes_.resize(start + size);
    // Valid only until the next append, since growing the vector may move its bytes.
    return bytes_.data() + start;
}

void StatWriter::record_header(std::uint16_t record_type, std::uint16_t record_length) {
    std::uint8_t* header = append(record_header_layout::size);
    write_le16(header + record_header_layout::record_type, record_type);
    write_le16(header + record_header_layout::record_length, record_length);
}

// Fills in what the area block left open, now that its node records are known.
void StatWriter::close_block() {
    if (!open_) return;
    // The block is remembered by its index, not by a pointer, because the node records added since
    // may have moved the vector.
    std::uint8_t* record = bytes_.data() + open_->start;
    std::uint8_t* count = record + record_header_layout::size + area_header_layout::node_count;
    // The count must be in place before the length, which is worked out from the stored count
    // whether it was counted or given. Three nodes make 42 + 3 * 16 = 90.
    if (open_->count_nodes) write_le16(count, open_->nodes);
    if (open_->fill_length) {
        write_le16(record + record_header_layout::record_length,
                   area_block_length(read_le16(count)));
    }
    open_.reset();
}

StatWriter& StatWriter::area(std::string_view name, std::uint32_t msgs_in, std::uint32_t bytes_in,
                             std::uint16_t area_type, std::optional<std::uint16_t> node_count) {
    return open_area(std::nullopt, name, msgs_in, bytes_in, area_type, node_count);
}

StatWriter& StatWriter::area_with_length(std::uint16_t record_length, std::string_view name,
                                         std::uint32_t msgs_in, std::uint32_t bytes_in,
                                         std::uint16_t area_type,
                                         std::optional<std::uint16_t> node_count) {
    return open_area(record_length, name, msgs_in, bytes_in, area_type, node_count);
}

StatWriter& StatWriter::open_area(std::optional<std::uint16_t> record_length, std::string_view name,
                                  std::uint32_t msgs_in, std::uint32_t bytes_in,
                                  std::uint16_t area_type,
                                  std::optional<std::uint16_t> node_count) {
    namespace at = area_header_layout;
    // Checked before anything changes, so a refused name leaves the writer and its open block as
    // they were.
    if (name.size() > at::name_size) throw std::invalid_argument("area name longer than 30 bytes");
    // Must come before open_ is replaced, or the previous block would never get its count and
    // length.
    close_block();
    // The start is taken before the record header is appended, so it points at that header. The
    // two flags mark the values the caller left out, which are written as 0 for now.
    open_ = OpenBlock{bytes_.size(), !node_count, !record_length, 0};
    record_header(area_block_type, record_length.value_or(0));
    std::uint8_t* header = append(at::size);
    // The rest of the field keeps the zero bytes from append(), which end a shorter name; a name
    // of 30 bytes has none after it.
    std::transform(name.begin(), name.end(), header + at::name,
                   [](char c) { return static_cast<std::uint8_t>(c); });
    write_le32(header + at::msgs_in, msgs_in);
    write_le32(header + at::bytes_in, bytes_in);
    write_le16(header + at::node_count, node_count.value_or(0));
    write_le16(header + at::area_type, area_type);
    return *this;
}

StatWriter& StatWriter::node(const NodeAddress& a, std::uint32_t msgs_out,
                             std::uint32_t bytes_out) {
    namespace at = node_record_layout;
    std::uint8_t* record = append(at::size);
    write_le16(record + at::zone, a.zone);
    write_le16(record + at::net, a.net);
    write_le16(record + at::node, a.node);
    write_le16(record + at::point, a.point);
    write_le32(record + at::msgs_out, msgs_out);
    write_le32(record + at::bytes_out, bytes_out);
    // With no block open the record is still appended, but no count includes it.
    if (open_) ++open_->nodes;
    return *this;
}

StatWriter& StatWriter::other(std::uint16_t record_type, std::uint16_t record_length,
                              std::optional<std::size_t> actual_length) {
    close_block();
    record_header(record_type, record_length);
    // The body is zero bytes. A claimed length of 100 with an actual length of 40 makes a record
    // that runs past its bytes if nothing follows.
    append(actual_length.value_or(record_length));
    return *this;
}

StatWriter& StatWriter::raw(const std::vector<std::uint8_t>& bytes) {
    close_block();
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<std::uint8_t> StatWriter::bytes() const {
    // The copy is closed instead of this writer, whose open block goes on counting nodes.
    StatWriter copy = *this;
    copy.close_block();
    return copy.bytes_;
}

bool StatWriter::write(std::FILE* out) const {
    const auto data = bytes();
    // Having nothing to write counts as success.
    return data.empty() || std::fwrite(data.data(), 1, data.size(), out) == data.size();
}

void StatWriter::write_to(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw std::runtime_error("cannot write " + path);
    const bool written = write(file);
    // The close comes first in the test so that it happens even after a failed write; it also
    // flushes buffered bytes, so a write error may show only here.
    if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path);
}

namespace {

// Takes one number and its terminator off the front of the text; a terminator of '\0' means the
// number runs to the end of the text.
std::uint16_t part(std::string_view& text, char terminator) {
    const std::size_t end = terminator == '\0' ? text.size() : text.find(terminator);
    if (end == std::string_view::npos) throw std::invalid_argument("bad address");
    unsigned value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + end, value);
    // The whole piece must be digits: "12x" stops the conversion early, and an empty piece or a
    // minus sign is an error. The range check keeps the cast below from cutting 65536 down to 0.
    if (error != std::errc{} || ptr != text.data() + end || value > 65535) {
        throw std::invalid_argument("bad address part");
    }
    text.remove_prefix(end == text.size() ? end : end + 1);
    return static_cast<std::uint16_t>(value);
}

}  // namespace

NodeAddress address_from_text(std::string_view text) {
    NodeAddress a;
    a.zone = part(text, ':');
    a.net = part(text, '/');
    // After zone and net are taken from "2:50/10.3", "10.3" is left: the node ends at the dot and
    // the point is 3. Without a dot the node takes the rest and the point stays 0.
    const bool has_point = text.find('.') != std::string_view::npos;
    a.node = part(text, has_point ? '.' : '\0');
    if (has_point) a.point = part(text, '\0');
    return a;
}

}  // namespace tarnwick
