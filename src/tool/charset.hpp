#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// How the bytes 0x80-0xFF of an area name become characters in the
/// machine formats, and what a posted message's text is written in. Bytes
/// 0x00-0x7F are ASCII in every one, control bytes included: those stay as
/// they are, for each format to escape by its rules.
enum class Charset {
    latin1,  ///< each byte is the code point of the same value
    cp437,
    cp850,
    cp866,
    koi8_r,
    utf8,  ///< well-formed UTF-8 stands; each byte of anything else is Latin-1
};

/// How the machine formats read a file name: names are the system's, not the
/// statistics files', so well-formed UTF-8 stands and each other byte is
/// Latin-1, whatever --charset says of area names.
inline constexpr Charset file_name_charset = Charset::utf8;

/// What a charset is called.
struct CharsetRow {
    Charset value;
    std::string_view name;  ///< as --charset takes it
    std::string_view chrs;  ///< a FidoNet message's CHRS kludge: its identifier and level
};

/// One row a charset.
inline constexpr std::array<CharsetRow, 6> charsets{{
    {Charset::latin1, "latin1", "LATIN-1 2"},
    {Charset::cp437, "cp437", "CP437 2"},
    {Charset::cp850, "cp850", "CP850 2"},
    {Charset::cp866, "cp866", "CP866 2"},
    {Charset::koi8_r, "koi8-r", "KOI8-R 2"},
    {Charset::utf8, "utf-8", "UTF-8 4"},
}};

/// The charset --charset calls `name`; none for a name not in charsets.
std::optional<Charset> charset_named(std::string_view name);

/// The name --charset gives `charset`, such as "koi8-r".
std::string_view charset_name(Charset charset);

/// Text written in a charset: its bytes, or the first character the charset
/// has no byte for.
struct CharsetText {
    std::string bytes;
    std::optional<char32_t> unheld;  ///< set when the text could not be written whole
};

/// `text`, read as UTF-8 (each byte that is not well-formed as Latin-1),
/// written in `charset`. Under utf-8 the well-formed text stands as it is.
CharsetText from_utf8(std::string_view text, Charset charset);

/// The characters `bytes` stand for under `charset`, one code point each.
std::u32string code_points(std::string_view bytes, Charset charset);

/// The length of the well-formed UTF-8 sequence that begins `bytes` (not
/// empty), 0 when none does.
std::size_t utf8_sequence_length(std::string_view bytes);

/// Appends `code_point`, a Unicode scalar value, to `text` in UTF-8.
void append_utf8(std::string& text, char32_t code_point);

/// `bytes` under `charset`, written in UTF-8.
std::string to_utf8(std::string_view bytes, Charset charset);

}  // namespace tarnwick
