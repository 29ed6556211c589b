/*
 * Turns a line-based text description into the bytes of a statistics file. The entry function at
 * the end hands each line to a single Description, which splits it into words, checks them and
 * passes the parsed values to a StatWriter. Three things carry over from line to line: what the
 * writer has collected, the requested cut and whether a node line may come next. The cut is
 * applied when the finished bytes are taken, so its place among the lines doesn't matter. Parsing
 * helpers report bad input as std::invalid_argument without a position; the entry function adds
 * source and line number.
 */
#include "stat_description.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "colliding_names.hpp"
#include "format/stat_writer.hpp"

namespace tarnwick::testing {

// A raw string, so the \xNN in the text reaches the user as typed instead of being taken as a C++
// escape. The field names here are also the ones the parser's messages use, so change both
// together.
const char stat_description_help[] =
    R"(usage: tarnwick-mkstat DESCRIPTION OUTPUT
Writes the statistics file that DESCRIPTION describes to OUTPUT.

DESCRIPTION holds one record a line, its words separated by blanks; blank
lines and lines whose first word begins with '#' are skipped.

  area NAME MSGS_IN BYTES_IN [type=N] [count=N] [length=N]
        an area block. NAME may use \xNN escapes; "" is the empty name.
        node_count is the number of node lines that follow unless count=
        gives it; record_length is 42 + 16 x node_count unless length=
        gives it.
  node ZONE:NET/NODE[.POINT] MSGS_OUT BYTES_OUT
        a node record of the area block above: it follows an area line or
        another node line.
  other TYPE LENGTH [actual=N]
        a record of another type: its header, then LENGTH zero bytes, or
        actual= zero bytes when the record is to be cut short or run long.
  bytes HEX...
        bytes as they are, two hexadecimal digits each; they need not make
        a record.
  colliding_areas COUNT MSGS_IN BYTES_IN
        COUNT area blocks without node records whose names all have one
        std::hash (libstdc++).
  truncate N
        the file is cut to its first N bytes.

Numbers are decimal, or hexadecimal after 0x, and must fit their field:
16 bits for TYPE, LENGTH, the address parts and type=, count=, length=;
32 bits for the others.
)";

namespace {

constexpr std::uint64_t max16 = std::numeric_limits<std::uint16_t>::max();
constexpr std::uint64_t max32 = std::numeric_limits<std::uint32_t>::max();

std::string quoted(std::string_view text) { return "`" + std::string(text) + "'"; }

// A number up to `max`, decimal or 0x hexadecimal; nullopt when it is not.
std::optional<std::uint64_t> number_in(std::string_view text, std::uint64_t max) {
    int base = 10;
    // std::from_chars doesn't accept a 0x prefix even in base 16, so it is removed first. A bare
    // "0x" leaves no digits and is refused below.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value, base);
    // The ptr test refuses trailing characters such as "12x", and the error test covers a sign, as
    // in "-1", and numbers too large for 64 bits. `max` itself is still accepted.
    if (text.empty() || error != std::errc{} || ptr != end || value > max) return std::nullopt;
    return value;
}

// Exactly two hexadecimal digits.
std::optional<std::uint8_t> hex_byte(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value, 16);
    // The size test is needed because from_chars would also take "2" or the three digits of "123".
    // Either letter case works: "fF" gives 255.
    if (text.size() != 2 || error != std::errc{} || ptr != end) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// "\xNN" escapes; "" alone is the empty name.
std::string unescape(std::string_view token) {
    // The quotes have this meaning only as the whole word; elsewhere they are ordinary characters
    // of the name.
    if (token == "\"\"") return "";
    std::string out;
    for (std::size_t i = 0; i < token.size(); ++i) {
        // A backslash not followed by x is kept as it is. Names that need a blank write it as
        // \x20, since words are split at blanks, and a literal \x41 can be written \x5Cx41.
        if (token.substr(i, 2) != "\\x") {
            out.push_back(token[i]);
            continue;
        }
        // The match above guarantees that i + 2 is no further than the end, so substr cannot
        // throw. An escape cut off by the end of the word gives fewer than two characters, which
        // hex_byte refuses.
        const auto byte = hex_byte(token.substr(i + 2, 2));
        if (!byte) {
            throw std::invalid_argument("expected two hexadecimal digits after \\x in " +
                                        quoted(token));
        }
        out.push_back(static_cast<char>(*byte));
        // Together with the loop's own ++i this steps over the four characters of an escape: in
        // \x41\x80Z, i goes 0, 4, 8.
        i += 3;
    }
    return out;
}

// An optional "key=N" word after a line's fixed words.
struct Option {
    std::string_view key;
    std::uint64_t max;
    // Empty until the key is met, which is how a repeated key is noticed and how a missing one is
    // told from a given 0.
    std::optional<std::uint64_t> value;
};

// The words of one line, taken in order; each take names what it expects.
class Words {
  public:
    // Keeps a view of the line, not a copy, so the line must outlive this object and the words
    // taken from it.
    explicit Words(std::string_view line) : rest_(line) {}

    std::optional<std::string_view> next() {
        // Counting \r as a blank lets lines that end in CR LF read like those that end in LF.
        const std::size_t start = rest_.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) return std::nullopt;
        rest_.remove_prefix(start);
        // The last word has no blank after it and the search gives npos; the clamp to the
        // remaining size keeps remove_prefix within bounds.
        const std::size_t end = std::min(rest_.find_first_of(" \t\r"), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

    std::string_view word(std::string_view what) {
        const auto word = next();
        if (!word) throw std::invalid_argument("expected " + std::string(what) + ", got nothing");
        return *word;
    }

    std::uint64_t number(std::string_view what, std::uint64_t max) {
        const std::string_view text = word(what);
        const auto value = number_in(text, max);
        if (!value) {
            throw std::invalid_argument("expected " + std::string(what) + ", a number up to " +
                                        std::to_string(max) + ", got " + quoted(text));
        }
        return *value;
    }

    std::uint16_t number16(std::string_view what) {
        // The cast loses nothing, because number has already refused values above max16.
        return static_cast<std::uint16_t>(number(what, max16));
    }
    std::uint32_t number32(std::string_view what) {
        return static_cast<std::uint32_t>(number(what, max32));
    }

    // The rest of the line: "key=N" words of the given keys, each at most once.
    void options(std::span<Option> options) {
        // Runs until the line is used up, so callers need no end() afterwards.
        while (const auto word = next()) {
            const std::size_t equals = word->find('=');
            Option* option = find(options, word->substr(0, equals));
            // Without a '=', substr yields the whole word, so a bare "type" would find its option;
            // the npos test refuses it. It also keeps equals + 1 below from wrapping to 0.
            if (equals == std::string_view::npos || option == nullptr) {
                throw std::invalid_argument("expected " + keys(options) + ", got " + quoted(*word));
            }
            // Tested before the number is parsed, so a second type= is reported as a repeat even
            // if its value is malformed.
            if (option->value) throw std::invalid_argument(quoted(*word) + " given twice");
            const auto value = number_in(word->substr(equals + 1), option->max);
            if (!value) {
                throw std::invalid_argument("expected a number up to " +
                                            std::to_string(option->max) + " in " + quoted(*word));
            }
            option->value = value;
        }
    }

    void end() {
        if (const auto word = next()) {
            throw std::invalid_argument("expected the end of the line, got " + quoted(*word));
        }
    }

  private:
    static Option* find(std::span<Option> options, std::string_view key) {
        for (Option& option : options) {
            if (option.key == key) return &option;
        }
        return nullptr;
    }

    static std::string keys(std::span<const Option> options) {
        if (options.empty()) return "the end of the line";
        std::string text;
        for (const Option& option : options) {
            text += (text.empty() ? "" : " or ") + std::string(option.key) + "=N";
        }
        return text;
    }

    std::string_view rest_;
};

template <typename Number>
std::optional<Number> narrow(const std::optional<std::uint64_t>& value) {
    // Absence is passed on instead of becoming 0. The cast has no range check of its own: it
    // relies on the option's max fitting Number.
    if (!value) return std::nullopt;
    return static_cast<Number>(*value);
}

// Builds the file line by line; remembers whether a node line may follow.
class Description {
  public:
    void line(std::string_view text) {
        Words words(text);
        const auto kind = words.next();
        if (!kind || kind->starts_with('#')) return;
        // The flag is saved and cleared before the dispatch, so a record kind closes the block
        // unless its branch sets the flag again. Blank lines and comments return earlier and leave
        // the block open.
        const bool was_in_block = in_block_;
        in_block_ = false;
        if (*kind == "area") {
            area(words);
        } else if (*kind == "node") {
            if (!was_in_block) {
                throw std::invalid_argument("a node line must follow an area line or a node line");
            }
            node(words);
        } else if (*kind == "other") {
            other(words);
        } else if (*kind == "bytes") {
            bytes(words);
        } else if (*kind == "colliding_areas") {
            colliding_areas(words);
        } else if (*kind == "truncate") {
            // Only noted here; a later truncate line replaces the value.
            truncate_at_ = words.number("N", max32);
            words.end();
            // This line adds no record, so node lines may go on after it as before.
            in_block_ = was_in_block;
        } else {
            throw std::invalid_argument(
                "expected area, node, other, bytes, colliding_areas or truncate, got " +
                quoted(*kind));
        }
    }

    std::vector<std::uint8_t> file() const {
        auto bytes = writer_.bytes();
        // The cut can only shorten: resizing to a larger N would pad the file with zeros.
        if (truncate_at_ && *truncate_at_ < bytes.size()) bytes.resize(*truncate_at_);
        return bytes;
    }

  private:
    void area(Words& words) {
        const std::string name = unescape(words.word("NAME"));
        const std::uint32_t msgs_in = words.number32("MSGS_IN");
        const std::uint32_t bytes_in = words.number32("BYTES_IN");
        // The values are read back by index below, so the order of the entries matters. On the
        // line itself the keys may come in any order.
        std::array<Option, 3> options{
            {{"type", max16, {}}, {"count", max16, {}}, {"length", max16, {}}}};
        words.options(options);
        const auto type = static_cast<std::uint16_t>(options[0].value.value_or(0));
        const auto count = narrow<std::uint16_t>(options[1].value);
        if (options[2].value) {
            writer_.area_with_length(static_cast<std::uint16_t>(*options[2].value), name, msgs_in,
                                     bytes_in, type, count);
        } else {
            writer_.area(name, msgs_in, bytes_in, type, count);
        }
        in_block_ = true;
    }

    void node(Words& words) {
        const std::string_view address = words.word("ZONE:NET/NODE[.POINT]");
        NodeAddress parsed;
        try {
            parsed = address_from_text(address);
        } catch (const std::invalid_argument&) {
            // Replaces the parser's message with one that shows the expected form and the
            // offending word.
            throw std::invalid_argument(
                "expected ZONE:NET/NODE[.POINT], each part a number up "
                "to 65535, got " +
                quoted(address));
        }
        const std::uint32_t msgs_out = words.number32("MSGS_OUT");
        const std::uint32_t bytes_out = words.number32("BYTES_OUT");
        words.end();
        writer_.node(parsed, msgs_out, bytes_out);
        in_block_ = true;
    }

    void other(Words& words) {
        const std::uint16_t type = words.number16("TYPE");
        const std::uint16_t length = words.number16("LENGTH");
        // The limit is 32 bits, unlike the 16 of LENGTH, so the bytes present can exceed what the
        // record's header can state.
        std::array<Option, 1> options{{{"actual", max32, {}}}};
        words.options(options);
        writer_.other(type, length, narrow<std::size_t>(options[0].value));
    }

    void bytes(Words& words) {
        std::vector<std::uint8_t> raw;
        // The bytes are gathered first and handed over together; "bytes" with no digits passes an
        // empty list.
        while (const auto word = words.next()) {
            const auto byte = hex_byte(*word);
            if (!byte) {
                throw std::invalid_argument("expected two hexadecimal digits, got " +
                                            quoted(*word));
            }
            raw.push_back(*byte);
        }
        writer_.raw(raw);
    }

    void colliding_areas(Words& words) {
        const std::uint32_t count = words.number32("COUNT");
        const std::uint32_t msgs_in = words.number32("MSGS_IN");
        const std::uint32_t bytes_in = words.number32("BYTES_IN");
        words.end();
        // The blocks share both counters and differ in name. The block flag stays cleared, so a
        // node line after them is refused.
        for (const std::string& name : names_colliding_under_std_hash(count)) {
            writer_.area(name, msgs_in, bytes_in);
        }
    }

    StatWriter writer_;
    std::optional<std::size_t> truncate_at_;
    bool in_block_ = false;
};

}  // namespace

std::vector<std::uint8_t> stat_file_from_description(std::istream& description,
                                                     const std::string& source) {
    Description file;
    std::string line;
    // Blank lines and comments are counted too, so the number matches what an editor shows.
    for (std::size_t number = 1; std::getline(description, line); ++number) {
        try {
            file.line(line);
        } catch (const std::invalid_argument& error) {
            // Errors of this type thrown by the writer also pass through here and get a position;
            // exceptions of other types leave unchanged.
            throw std::invalid_argument(source + ":" + std::to_string(number) + ": " +
                                        error.what());
        }
    }
    return file.file();
}

}  // namespace tarnwick::testing
