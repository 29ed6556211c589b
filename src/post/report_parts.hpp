#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// A report cut at line ends into the parts of a posting as it is written,
/// so that it is held once, in its parts: each part as many whole lines as
/// fit `part_size` bytes; a line longer than that is a part of its own; the
/// last part may end without a line feed; empty text is one empty part.
class ReportParts {
  public:
    explicit ReportParts(std::size_t part_size);

    void add(std::string_view bytes);
    /// The parts, the last one included.
    std::vector<std::string> finish() &&;

  private:
    void cut_whole_parts();

    std::size_t part_size_;
    std::string pending_;
    std::vector<std::string> parts_;
};

/// `text` cut as ReportParts cuts it.
std::vector<std::string> split_at_lines(std::string_view text, std::size_t part_size);

}  // namespace tarnwick
