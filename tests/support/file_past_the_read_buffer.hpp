#pragma once

// A statistics file several times the read buffer's size, for the readers
// that must see in a file what they see in the same bytes in memory.

#include <cstdint>
#include <vector>

#include "stat_writer.hpp"

namespace tarnwick::testing {

/// An area FULL of 65,535 node records (1:N%7/N, N messages and N hundred
/// bytes each), then six rounds of a skipped record of 65,535 bytes, an area
/// SMALL with one node 2:2/2 (1 message, 100 bytes) and a skipped record of
/// 999 bytes; the file ends 8 bytes into the last round's node record, so
/// runs, skips and a short read straddle buffer refills. Built once.
inline const std::vector<std::uint8_t>& file_past_the_read_buffer() {
    static const std::vector<std::uint8_t> file = [] {
        StatWriter writer;
        writer.area("FULL", 1, 100);
        for (std::uint32_t i = 0; i < 65535; ++i) {
            writer.node({1, static_cast<std::uint16_t>(i % 7), static_cast<std::uint16_t>(i), 0}, i,
                        i * 100);
        }
        for (int i = 0; i < 6; ++i) {
            writer.other(9, 65535)
                .area("SMALL", 3, 300)
                .node(address("2:2/2"), 1, 100)
                .other(9, 999);
        }
        std::vector<std::uint8_t> bytes = writer.bytes();
        bytes.resize(bytes.size() - (4 + 999) - 8);
        return bytes;
    }();
    return file;
}

}  // namespace tarnwick::testing
