// tarnwick-mkstat DESCRIPTION OUTPUT: writes the statistics file a text
// description gives. One record per line; '#' starts a comment line.
//   area NAME MSGS_IN BYTES_IN [type=N] [count=N] [length=N]
//                                 length= only for an odd record_length
//   node ZONE:NET/NODE[.POINT] MSGS_OUT BYTES_OUT
//   other TYPE LENGTH [actual=N]
//   bytes HEX...                  raw bytes
//   truncate N                    cut the file to its first N bytes
//   colliding_areas COUNT MSGS_IN BYTES_IN
//                                 COUNT area blocks without node records whose
//                                 names all have one std::hash (libstdc++)
// NAME may use \xNN escapes; "" is the empty name.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "colliding_names.hpp"
#include "format/stat_writer.hpp"

namespace {

using tarnwick::StatWriter;

std::string unescape(const std::string& token) {
    if (token == "\"\"") return "";
    std::string out;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] == '\\' && i + 3 < token.size() && token[i + 1] == 'x') {
            out.push_back(static_cast<char>(std::stoul(token.substr(i + 2, 2), nullptr, 16)));
            i += 3;
        } else {
            out.push_back(token[i]);
        }
    }
    return out;
}

std::uint32_t number(const std::string& text) {
    return static_cast<std::uint32_t>(std::stoull(text, nullptr, 0));
}

std::uint16_t small(const std::string& text) { return static_cast<std::uint16_t>(number(text)); }

// "key=N" among the words after a line's fixed fields.
std::optional<std::uint32_t> option(const std::string& rest, const std::string& key) {
    const std::string prefix = key + "=";
    const std::size_t at = rest.find(prefix);
    if (at == std::string::npos) return std::nullopt;
    return number(rest.substr(at + prefix.size(), rest.find(' ', at) - at - prefix.size()));
}

void area_line(std::istringstream& in, StatWriter& writer) {
    std::string name, msgs, bytes, rest;
    in >> name >> msgs >> bytes;
    std::getline(in, rest);
    rest += ' ';
    const auto type = option(rest, "type");
    const auto count = option(rest, "count");
    const auto length = option(rest, "length");
    std::optional<std::uint16_t> node_count;
    if (count) node_count = static_cast<std::uint16_t>(*count);
    const auto area_type = static_cast<std::uint16_t>(type.value_or(0));
    if (length) {
        writer.area_with_length(static_cast<std::uint16_t>(*length), unescape(name), number(msgs),
                                number(bytes), area_type, node_count);
    } else {
        writer.area(unescape(name), number(msgs), number(bytes), area_type, node_count);
    }
}

void colliding_areas_line(std::istringstream& in, StatWriter& writer) {
    std::string count, msgs, bytes;
    in >> count >> msgs >> bytes;
    for (const std::string& name :
         tarnwick::testing::names_colliding_under_std_hash(number(count))) {
        writer.area(name, number(msgs), number(bytes));
    }
}

void other_line(std::istringstream& in, StatWriter& writer) {
    std::string type, length, rest;
    in >> type >> length;
    std::getline(in, rest);
    rest += ' ';
    const auto actual = option(rest, "actual");
    std::optional<std::size_t> actual_length;
    if (actual) actual_length = *actual;
    writer.other(small(type), small(length), actual_length);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tarnwick-mkstat DESCRIPTION OUTPUT\n";
        return 2;
    }
    std::ifstream description(argv[1]);
    if (!description) {
        std::cerr << "tarnwick-mkstat: cannot read " << argv[1] << "\n";
        return 2;
    }
    StatWriter writer;
    std::optional<std::size_t> truncate_at;
    std::string line;
    try {
        while (std::getline(description, line)) {
            std::istringstream in(line);
            std::string word;
            if (!(in >> word) || word[0] == '#') continue;
            if (word == "area") {
                area_line(in, writer);
            } else if (word == "node") {
                std::string address, msgs, bytes;
                in >> address >> msgs >> bytes;
                writer.node(tarnwick::address_from_text(address), number(msgs), number(bytes));
            } else if (word == "other") {
                other_line(in, writer);
            } else if (word == "bytes") {
                std::vector<std::uint8_t> raw;
                for (std::string hex; in >> hex;)
                    raw.push_back(static_cast<std::uint8_t>(std::stoul(hex, nullptr, 16)));
                writer.raw(raw);
            } else if (word == "colliding_areas") {
                colliding_areas_line(in, writer);
            } else if (word == "truncate") {
                std::string n;
                in >> n;
                truncate_at = number(n);
            } else {
                throw std::invalid_argument("unknown line: " + line);
            }
        }
        auto bytes = writer.bytes();
        if (truncate_at && *truncate_at < bytes.size()) bytes.resize(*truncate_at);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return out ? 0 : 2;
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-mkstat: " << argv[1] << ": " << error.what() << "\n";
        return 2;
    }
}
