#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// A report cut into the parts of a posting as it is written, so that it is
/// held once, in its parts. The report comes as sections (the title, each
/// area, NODE TOTALS, the bill), each a heading block and then lines.
///
/// A report of at most `part_size` bytes is one part, as written. A longer
/// one puts its lead sections (the title, NODE TOTALS, the bill) first, so
/// that the first part holds what a reader looks for, and its body sections
/// (the areas) after them in the order written. A body section goes whole
/// into the part being filled when it fits there, else into a part of its
/// own when it fits one; only a section larger than a part is cut, at a line
/// end, each further part opening with the section's `continued` heading.
/// A heading is never left at a part's end without a line after it, and a
/// line longer than a part goes whole.
class ReportParts {
  public:
    /// Where a section stands when the report takes more than one part.
    enum class Place { lead, body };

    explicit ReportParts(std::size_t part_size);

    /// Opens a section with its heading block, closing the one before.
    /// `continued` heads each further part that a cut section takes.
    void begin_section(Place place, std::string_view heading, std::string_view continued = {});
    /// Lines of the open section; the last of a report may lack its line feed.
    void add_lines(std::string_view lines);

    /// The parts, at least one (empty for an empty report).
    std::vector<std::string> finish() &&;

  private:
    struct Section {
        std::string heading;
        std::string continued;
        std::string lines;
        std::size_t size() const { return heading.size() + lines.size(); }
    };

    /// Fills parts with sections one after another.
    class Packer {
      public:
        explicit Packer(std::size_t part_size) : part_size_(part_size) {}
        /// `keep_whole`: a section that fits a part is not cut.
        void place(const Section& section, bool keep_whole);
        std::vector<std::string> finish() &&;

      private:
        bool fits(std::size_t size) const { return current_.size() + size <= part_size_; }
        void close_part();
        void add_line(const Section& section, std::string_view line);

        std::size_t part_size_;
        std::vector<std::string> parts_;
        std::string current_;
        std::size_t headed_ = 0;  ///< bytes of current_ that a cut may not split off alone
    };

    void close_section();

    std::size_t part_size_;
    std::size_t written_ = 0;
    std::string whole_;  ///< the report as written, while it fits one part
    Place open_place_ = Place::body;
    Section open_;
    bool has_open_ = false;
    std::vector<Section> lead_;
    Packer body_;
};

/// `text` cut at line ends into parts of at most `part_size` bytes, as one
/// body section without a heading is cut.
std::vector<std::string> split_at_lines(std::string_view text, std::size_t part_size);

}  // namespace tarnwick
