#include "format/stat_writer.hpp"

#include <charconv>
#include <stdexcept>

#include "format/stat_records.hpp"

namespace tarnwick {

// Little-endian, whatever the machine: least significant byte first.
void StatWriter::put16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void StatWriter::put32(std::uint32_t value) {
    put16(static_cast<std::uint16_t>(value & 0xFFFF));
    put16(static_cast<std::uint16_t>(value >> 16));
}

// An area written without a node_count gets the number of its node() calls.
void StatWriter::close_block() {
    if (open_count_offset_) {
        bytes_[*open_count_offset_] = static_cast<std::uint8_t>(open_nodes_ & 0xFF);
        bytes_[*open_count_offset_ + 1] = static_cast<std::uint8_t>(open_nodes_ >> 8);
    }
    open_count_offset_.reset();
    open_nodes_ = 0;
}

StatWriter& StatWriter::area(std::string_view name, std::uint32_t msgs_in, std::uint32_t bytes_in,
                             std::uint16_t area_type, std::optional<std::uint16_t> node_count) {
    return area_with_length(0, name, msgs_in, bytes_in, area_type, node_count);
}

StatWriter& StatWriter::area_with_length(std::uint16_t record_length, std::string_view name,
                                         std::uint32_t msgs_in, std::uint32_t bytes_in,
                                         std::uint16_t area_type,
                                         std::optional<std::uint16_t> node_count) {
    close_block();
    constexpr std::size_t name_size = StatAreaHeader::name_field_size;
    if (name.size() > name_size) throw std::invalid_argument("area name longer than 30 bytes");
    put16(area_block_type);
    put16(record_length);
    for (std::size_t i = 0; i < name_size; ++i) {
        bytes_.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
    }
    put32(msgs_in);
    put32(bytes_in);
    if (!node_count) open_count_offset_ = bytes_.size();
    put16(node_count.value_or(0));
    put16(area_type);
    return *this;
}

StatWriter& StatWriter::node(const NodeAddress& a, std::uint32_t msgs_out,
                             std::uint32_t bytes_out) {
    put16(a.zone);
    put16(a.net);
    put16(a.node);
    put16(a.point);
    put32(msgs_out);
    put32(bytes_out);
    ++open_nodes_;
    return *this;
}

StatWriter& StatWriter::other(std::uint16_t record_type, std::uint16_t record_length,
                              std::optional<std::size_t> actual_length) {
    close_block();
    put16(record_type);
    put16(record_length);
    bytes_.insert(bytes_.end(), actual_length.value_or(record_length), 0);
    return *this;
}

StatWriter& StatWriter::raw(const std::vector<std::uint8_t>& bytes) {
    close_block();
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

std::vector<std::uint8_t> StatWriter::bytes() const {
    StatWriter copy = *this;
    copy.close_block();
    return copy.bytes_;
}

bool StatWriter::write(std::FILE* out) const {
    const auto data = bytes();
    return data.empty() || std::fwrite(data.data(), 1, data.size(), out) == data.size();
}

void StatWriter::write_to(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw std::runtime_error("cannot write " + path);
    const bool written = write(file);
    if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path);
}

namespace {

std::uint16_t part(std::string_view& text, char terminator) {
    const std::size_t end = terminator == '\0' ? text.size() : text.find(terminator);
    if (end == std::string_view::npos) throw std::invalid_argument("bad address");
    unsigned value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + end, value);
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
    const bool has_point = text.find('.') != std::string_view::npos;
    a.node = part(text, has_point ? '.' : '\0');
    if (has_point) a.point = part(text, '\0');
    return a;
}

}  // namespace tarnwick
