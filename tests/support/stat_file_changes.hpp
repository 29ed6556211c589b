#pragma once

// The ways a statistics file changes while a run reads it, made to a file on
// disk, for the readers that must not take such a file for whole.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "byte_pieces.hpp"
#include "format/read_buffer.hpp"
#include "stat_writer.hpp"

namespace tarnwick::testing {

/// A whole statistics file past the read buffer: an area FIRST of one node
/// record, records of another type up to the end of the first read exactly,
/// an area FULL of 20,000 node records, then 50 areas of one node record
/// each, the last one's node with `last_msgs` messages.
inline std::vector<std::uint8_t> changing_stat_file(std::uint32_t last_msgs = 1) {
    StatWriter writer;
    writer.area("FIRST", 1, 100).node({4, 4, 4, 0}, 1, 100);
    writer.other(9, 65535).other(9, 65535).other(9, 65535).other(9, 65461);
    writer.area("FULL", 1, 100);
    for (std::uint16_t i = 0; i < 20'000; ++i) writer.node({1, 1, i, 0}, i, i * 100u);
    for (std::uint16_t i = 0; i < 50; ++i) {
        writer.area("A" + std::to_string(i), 1, 100)
            .node({2, 2, i, 0}, i == 49 ? last_msgs : 1, 100);
    }
    return writer.bytes();
}

/// Record boundaries of changing_stat_file(): the end of FIRST's block, in
/// the first read; the end of the first read; and ten blocks after FULL's,
/// past it.
inline constexpr std::size_t changing_file_first_block = 4 + 42 + 16;
inline constexpr std::size_t changing_file_first_read = ReadBuffer::size;
inline constexpr std::size_t changing_file_later_cut =
    changing_file_first_read + (4 + 42 + 20'000 * 16) + 10 * 62;
static_assert(changing_file_first_block + 3 * (4 + 65535) + (4 + 65461) == ReadBuffer::size);

enum class StatFileChange {
    cut_to_a_boundary_already_read,
    cut_to_a_later_boundary,
    grown_by_records,
    rewritten,
    replaced,
};

struct ChangeCase {
    const char* name;
    StatFileChange change;
};

inline void PrintTo(const ChangeCase& change, std::ostream* out) { *out << change.name; }

/// Every change, for a table of tests.
inline const std::vector<ChangeCase> every_stat_file_change = {
    {"CutToABoundaryAlreadyRead", StatFileChange::cut_to_a_boundary_already_read},
    {"CutToALaterBoundary", StatFileChange::cut_to_a_later_boundary},
    {"GrownByRecords", StatFileChange::grown_by_records},
    {"RewrittenInPlace", StatFileChange::rewritten},
    {"Replaced", StatFileChange::replaced},
};

inline const std::vector<std::uint8_t> grown_records =
    StatWriter().area("GROWN", 2, 200).node({3, 3, 3, 0}, 2, 200).bytes();

/// Makes `change` to changing_stat_file() at `path`, which a reader holds
/// open; the error of a system that will not change an open file that way.
inline std::error_code make_change(StatFileChange change, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    switch (change) {
        case StatFileChange::cut_to_a_boundary_already_read:
            fs::resize_file(path, changing_file_first_block, error);
            return error;
        case StatFileChange::cut_to_a_later_boundary:
            fs::resize_file(path, changing_file_later_cut, error);
            return error;
        case StatFileChange::grown_by_records: {
            std::FILE* file = std::fopen(path.c_str(), "ab");
            if (file == nullptr) return std::make_error_code(std::errc::permission_denied);
            std::fwrite(grown_records.data(), 1, grown_records.size(), file);
            std::fclose(file);
            return error;
        }
        case StatFileChange::rewritten: {
            // Set, not left to the clock: a rewrite within its resolution
            // would leave the time as it was.
            const fs::file_time_type opened = fs::last_write_time(path, error);
            std::FILE* file = std::fopen(path.c_str(), "r+b");
            if (error || file == nullptr) return std::make_error_code(std::errc::permission_denied);
            const std::vector<std::uint8_t> bytes = changing_stat_file(7);
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
            fs::last_write_time(path, opened + std::chrono::hours(1), error);
            return error;
        }
        case StatFileChange::replaced: {
            const std::string other = path + ".new";
            const std::vector<std::uint8_t> bytes = changing_stat_file(9);
            std::FILE* file = std::fopen(other.c_str(), "wb");
            if (file == nullptr) return std::make_error_code(std::errc::permission_denied);
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
            fs::rename(other, path, error);
            if (error) fs::remove(other);
            return error;
        }
    }
    return error;
}

/// The bytes a reader meets when the change is made after its first read
/// (`first_read_made`) or before it: the new ones of a file changed in
/// place, the old ones of a file replaced under its name. A reader that has
/// read past the cut meets what it had read, to the end of its buffer.
inline std::vector<std::uint8_t> bytes_met(StatFileChange change, bool first_read_made) {
    switch (change) {
        case StatFileChange::cut_to_a_boundary_already_read:
            return cut(changing_stat_file(),
                       first_read_made ? changing_file_first_read : changing_file_first_block);
        case StatFileChange::cut_to_a_later_boundary:
            return cut(changing_stat_file(), changing_file_later_cut);
        case StatFileChange::grown_by_records:
            return changing_stat_file() + grown_records;
        case StatFileChange::rewritten:
            return changing_stat_file(7);
        case StatFileChange::replaced:
            break;
    }
    return changing_stat_file();
}

/// What every reader says of the change.
inline std::string change_description(StatFileChange change) {
    const std::string changed = "the file changed while it was read: ";
    const std::string was = changed + "it was " + std::to_string(changing_stat_file().size()) +
                            " bytes when opened and is ";
    switch (change) {
        case StatFileChange::cut_to_a_boundary_already_read:
            return was + std::to_string(changing_file_first_block) + " bytes now";
        case StatFileChange::cut_to_a_later_boundary:
            return was + std::to_string(changing_file_later_cut) + " bytes now";
        case StatFileChange::grown_by_records:
            return was + std::to_string(changing_stat_file().size() + grown_records.size()) +
                   " bytes now";
        case StatFileChange::rewritten:
            return changed + "it was rewritten (its modification time changed)";
        case StatFileChange::replaced:
            break;
    }
    return changed + "another file took its name";
}

}  // namespace tarnwick::testing
