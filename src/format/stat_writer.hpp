#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/node_address.hpp"

namespace tarnwick {

/// Writes statistics files record by record, the one writer that tests,
/// tools and benchmarks share, so that every file they make reads like the
/// data it holds. An area's node_count is the number of node() calls that
/// follow it unless one is given, and its record_length is what writers
/// should give for that node_count (area_block_length) unless one is given.
class StatWriter {
  public:
    StatWriter& area(std::string_view name, std::uint32_t msgs_in, std::uint32_t bytes_in,
                     std::uint16_t area_type = 0,
                     std::optional<std::uint16_t> node_count = std::nullopt);
    StatWriter& node(const NodeAddress& address, std::uint32_t msgs_out, std::uint32_t bytes_out);
    /// A record of another type: its header, then `actual_length` zero bytes
    /// (the declared length by default).
    StatWriter& other(std::uint16_t record_type, std::uint16_t record_length,
                      std::optional<std::size_t> actual_length = std::nullopt);
    /// An area block header with any record_length, however odd.
    StatWriter& area_with_length(std::uint16_t record_length, std::string_view name,
                                 std::uint32_t msgs_in, std::uint32_t bytes_in,
                                 std::uint16_t area_type = 0,
                                 std::optional<std::uint16_t> node_count = std::nullopt);
    /// Bytes as they are, which need not make a record.
    StatWriter& raw(const std::vector<std::uint8_t>& bytes);

    std::vector<std::uint8_t> bytes() const;
    /// False when not every byte could be written to `out`.
    bool write(std::FILE* out) const;
    /// Creates or replaces the file; throws std::runtime_error when it cannot.
    void write_to(const std::string& path) const;

  private:
    // The area block last begun, whose node_count and record_length may
    // still be filled in once its node records are known.
    struct OpenBlock {
        std::size_t start = 0;
        bool count_nodes = false;
        bool fill_length = false;
        std::uint16_t nodes = 0;
    };

    StatWriter& open_area(std::optional<std::uint16_t> record_length, std::string_view name,
                          std::uint32_t msgs_in, std::uint32_t bytes_in, std::uint16_t area_type,
                          std::optional<std::uint16_t> node_count);
    std::uint8_t* append(std::size_t size);
    void record_header(std::uint16_t record_type, std::uint16_t record_length);
    void close_block();

    std::vector<std::uint8_t> bytes_;
    std::optional<OpenBlock> open_;
};

/// Parses "zone:net/node.point" (point optional) strictly, all four parts
/// decimal numbers up to 65535; throws std::invalid_argument otherwise. For
/// the tools that describe files in text, unlike the lenient configuration.
NodeAddress address_from_text(std::string_view text);

}  // namespace tarnwick
