#pragma once

#include <cstdint>

namespace tarnwick {

/// The messages and hundreds of bytes sent to one node, exact to 64 bits.
struct NodeTraffic {
    std::uint64_t msgs_out = 0;
    std::uint64_t bytes_out = 0;  ///< hundreds of bytes
};

/// A node record's two counters in 8 bytes. A hub's counts fit in 32 bits
/// for years, so they are kept in place; once either would reach the
/// marker, the pair moves whole to a 64-bit side table (a "spill") and the
/// record keeps the marker and the pair's place there. Who owns the side
/// table reads and adds through it (TrafficTables).
class NodeCounters {
  public:
    /// Adds in place and says true while both sums stay below the marker;
    /// otherwise changes nothing and says false: the caller spills.
    bool add_in_place(std::uint64_t msgs, std::uint64_t hundreds) {
        if (msgs >= marker || hundreds >= marker) return false;
        return add_in_place(static_cast<std::uint32_t>(msgs), static_cast<std::uint32_t>(hundreds));
    }

    /// The same for counts of 32 bits, as a node record carries them: the
    /// path of every record, with one test for both sums.
    bool add_in_place(std::uint32_t msgs, std::uint32_t hundreds) {
        const std::uint64_t msgs_sum = std::uint64_t{msgs_} + msgs;
        const std::uint64_t hundreds_sum = std::uint64_t{hundreds_} + hundreds;
        // Below 2^33 either sum plus one passes 32 bits just when the sum
        // reached the marker.
        if (((msgs_sum + 1) | (hundreds_sum + 1)) >> 32 != 0) return false;
        msgs_ = static_cast<std::uint32_t>(msgs_sum);
        hundreds_ = static_cast<std::uint32_t>(hundreds_sum);
        return true;
    }

    bool spilled() const { return msgs_ == marker; }
    /// The pair's place in the side table; only when spilled().
    std::uint32_t spill_position() const { return hundreds_; }
    /// The counts in place; only when not spilled().
    NodeTraffic in_place() const { return {msgs_, hundreds_}; }

    /// From now on the counts are at `position` of the side table.
    void spill_to(std::uint32_t position) {
        msgs_ = marker;
        hundreds_ = position;
    }

  private:
    static constexpr std::uint32_t marker = UINT32_MAX;

    std::uint32_t msgs_ = 0;      ///< below the marker, or the marker
    std::uint32_t hundreds_ = 0;  ///< or, when spilled, the position of the pair
};

}  // namespace tarnwick
