// A report's sections cut into the parts of a posting: whole where they
// fit, the lead sections first once there is more than one part, and a
// section larger than a part cut at line ends under its continued heading.
#include "post/report_parts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

using Place = ReportParts::Place;

struct Section {
    Place place;
    std::string heading;
    std::string lines;
    // Used by the rows that don't give one. It takes 2 bytes of each part that carries a section
    // on; the last row sets it empty, so its parts hold lines alone.
    std::string continued = "C\n";
};

struct PartsRow {
    // A sentence with spaces can't be a GoogleTest case name, so this suite passes no name
    // generator, and PrintTo alone shows the text.
    const char* what;
    // In bytes, headings included: "A\na\nB\nb\n" exactly fills a part of 8.
    std::size_t part_size;
    std::vector<Section> sections;
    std::vector<std::string> parts;
};

void PrintTo(const PartsRow& row, std::ostream* os) { *os << row.what; }

class ReportPartsOf : public ::testing::TestWithParam<PartsRow> {};

TEST_P(ReportPartsOf, KeepSectionsWholeWhereTheyFit) {
    const PartsRow& row = GetParam();
    ReportParts parts(row.part_size);
    for (const Section& section : row.sections) {
        parts.begin_section(section.place, section.heading, section.continued);
        // Lines handed over a byte at a time are cut alike.
        for (const char c : section.lines) parts.add_lines(std::string_view(&c, 1));
    }
    // Called on an rvalue, so `parts` is not to be used afterwards. Totals may come last, so the
    // order of the parts can't be settled before this call.
    EXPECT_EQ(std::move(parts).finish(), row.parts);
}

// A heading without lines, 2 bytes long; with the 6 bytes of `totals` it exactly fills a part of
// 8.
const Section title{Place::lead, "T\n", ""};
const Section totals{Place::lead, "N\n", "n\nn\n"};

// Once there is more than one part, body sections don't join the lead's: "T\n" stands alone even
// where the 6 bytes of area A would fit after it. After "A\na\na\n" there is room for "H\n" but
// not for its first line, so both move on, and "H\n1234567\n" is let run to 10 bytes in a part of
// 8.
INSTANTIATE_TEST_SUITE_P(
    Sections, ReportPartsOf,
    ::testing::Values(
        PartsRow{"a report that fits one part keeps its order",
                 100,
                 {title, {Place::body, "A\n", "a\n"}, totals},
                 {"T\nA\na\nN\nn\nn\n"}},
        PartsRow{"the lead goes first and an area that fits no more goes whole to the next part",
                 8,
                 {title, {Place::body, "A\n", "a\n"}, {Place::body, "B\n", "b\nb\n"}, totals},
                 {"T\nN\nn\nn\n", "A\na\n", "B\nb\nb\n"}},
        PartsRow{"areas share a part while they fit",
                 8,
                 {title, {Place::body, "A\n", "a\n"}, {Place::body, "B\n", "b\n"}, totals},
                 {"T\nN\nn\nn\n", "A\na\nB\nb\n"}},
        PartsRow{"an area larger than a part is cut at a line under its continued heading",
                 8,
                 {title, {Place::body, "H\n", "1\n2\n3\n4\n5\n"}},
                 {"T\n", "H\n1\n2\n3\n", "C\n4\n5\n"}},
        PartsRow{"a heading never ends a part without a line after it",
                 8,
                 {title, {Place::body, "A\n", "a\na\n"}, {Place::body, "H\n", "1234567\n2\n"}},
                 {"T\n", "A\na\na\n", "H\n1234567\n", "C\n2\n"}},
        PartsRow{"the lead flows on from the title, cut where it must be",
                 6,
                 {title, {Place::body, "A\n", "a\n"}, {Place::lead, "N\n", "1\n2\n3\n"}},
                 {"T\nN\n1\n", "C\n2\n3\n", "A\na\n"}},
        PartsRow{"a line longer than a part goes whole",
                 4,
                 {{Place::body, "", "ab\nlong line\ncd\n", ""}},
                 {"ab\n", "long line\n", "cd\n"}}));

}  // namespace
}  // namespace tarnwick
