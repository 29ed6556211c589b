/*
 * Formats the lines of a dump, one function for each kind of line. They all start with the offset
 * in at least eight hexadecimal digits, so the columns line up, and they keep no state between
 * calls.
 */
#include "dump/record_lines.hpp"

#include "format/node_address.hpp"
#include "format/stat_records.hpp"

namespace tarnwick::dump {
namespace {

// std::uint64_t may be unsigned long on some platforms, while %llx needs unsigned long long.
unsigned long long wide(std::uint64_t value) { return value; }

const char* type_note(std::uint16_t area_type) {
    return area_type == passthru_area_type ? " (pass-through)" : "";
}

}  // namespace

std::string quoted_name(std::string_view name) {
    std::string text = "\"";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Compared as unsigned char, because a plain char may be signed and 0x84 would then be
        // negative. Quotes and backslashes are escaped too, so the end of the name and each escape
        // stay unambiguous: a quote becomes \x22.
        if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
            // A backslash, an x, two digits and the terminating null.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", unsigned{byte});
            text += escape;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

void write_area_line(std::FILE* out, std::uint64_t offset, const StatRecordHeader& record,
                     const StatAreaHeader& header) {
    // The casts match the fixed-width fields to %lu and %u whatever their underlying types.
    std::fprintf(out,
                 "%08llx  area %s type=%u%s msgs_in=%lu bytes_in=%lu node_count=%u "
                 "record_length=%u\n",
                 wide(offset), quoted_name(header.name()).c_str(), unsigned{header.area_type},
                 type_note(header.area_type), static_cast<unsigned long>(header.msgs_in),
                 static_cast<unsigned long>(header.bytes_in), unsigned{header.node_count},
                 unsigned{record.record_length});
}

void write_node_line(std::FILE* out, std::uint64_t offset, const StatNodeRecord& node) {
    // The two extra blanks indent a node under its area.
    std::fprintf(out, "%08llx    node %s msgs_out=%lu bytes_out=%lu\n", wide(offset),
                 format_address(node.address).c_str(), static_cast<unsigned long>(node.msgs_out),
                 static_cast<unsigned long>(node.bytes_out));
}

void write_other_line(std::FILE* out, std::uint64_t offset, const StatRecordHeader& record) {
    std::fprintf(out, "%08llx  other record_type=%u record_length=%u (skipped)\n", wide(offset),
                 unsigned{record.record_type}, unsigned{record.record_length});
}

void write_end_line(std::FILE* out, std::uint64_t offset) {
    std::fprintf(out, "%08llx  end\n", wide(offset));
}

void write_problem_line(std::FILE* out, std::uint64_t offset, const std::string& problem) {
    // The text is passed as an argument, so a percent sign in it is printed as it stands.
    std::fprintf(out, "%08llx  error: %s\n", wide(offset), problem.c_str());
}

}  // namespace tarnwick::dump
