#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/node_address.hpp"

namespace tarnwick::testing {

/// Builds statistics files record by record, so fixtures read like the data
/// they hold. An area's node_count is the number of node() calls that follow
/// it unless one is given.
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
    /// An area block header with any record_length.
    StatWriter& area_with_length(std::uint16_t record_length, std::string_view name,
                                 std::uint32_t msgs_in, std::uint32_t bytes_in,
                                 std::uint16_t area_type = 0,
                                 std::optional<std::uint16_t> node_count = std::nullopt);
    StatWriter& raw(const std::vector<std::uint8_t>& bytes);

    std::vector<std::uint8_t> bytes() const;
    void write_to(const std::string& path) const;

  private:
    void put16(std::uint16_t value);
    void put32(std::uint32_t value);
    void close_block();

    std::vector<std::uint8_t> bytes_;
    std::optional<std::size_t> open_count_offset_;  // node_count to fill in
    std::uint16_t open_nodes_ = 0;
};

/// Parses "zone:net/node.point" (point optional) strictly, for fixtures.
NodeAddress address(std::string_view text);

}  // namespace tarnwick::testing
