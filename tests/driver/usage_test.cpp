// --help against the tables it cannot be spliced from: the names of
// --format and --charset stand in its prose, which a new row must reach.
#include "driver/usage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "driver/command_line.hpp"
#include "render/report_format.hpp"
#include "tool/charset.hpp"
#include "tool/name_table.hpp"

namespace tarnwick {
namespace {

// The text --help gives `option`, from its line to the next option's, its
// lines joined by single spaces.
std::string option_paragraph(std::string_view option) {
    const std::string usage = usage_text();
    const std::size_t start = usage.find("\n  " + std::string(option));
    if (start == std::string::npos) return {};
    const std::size_t end = usage.find("\n  -", start + 1);
    std::string paragraph;
    for (const char c : usage.substr(start + 3, end - start - 3)) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!paragraph.empty() && paragraph.back() != ' ')) paragraph += blank ? ' ' : c;
    }
    return paragraph;
}

// Each name followed by what may end a word in the list.
bool names_a_word(const std::string& text, std::string_view name) {
    for (const char* after : {" ", ",", ")"}) {
        if (text.find(" " + std::string(name) + after) != std::string::npos) return true;
    }
    return false;
}

TEST(Usage, NamesEveryFormatAndTheDefault) {
    const std::string paragraph = option_paragraph("--format=FORMAT");
    for (const auto& format : report_formats) {
        EXPECT_TRUE(names_a_word(paragraph, format.name)) << format.name << " in: " << paragraph;
    }
    const std::string default_format(name_of(report_formats, CommandLine{}.format));
    EXPECT_NE(paragraph.find(default_format + " (the default)"), std::string::npos) << paragraph;
}

TEST(Usage, NamesEveryCharsetAndTheDefault) {
    const std::string paragraph = option_paragraph("--charset=NAME");
    for (const auto& charset : charsets) {
        EXPECT_TRUE(names_a_word(paragraph, charset.name)) << charset.name << " in: " << paragraph;
    }
    const std::string default_charset(charset_name(CommandLine{}.charset));
    EXPECT_NE(paragraph.find(default_charset + " (the default)"), std::string::npos) << paragraph;
}

}  // namespace
}  // namespace tarnwick
