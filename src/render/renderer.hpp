#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "render/report_format.hpp"
#include "report/report_sink.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// How a renderer writes an area name's bytes; none writes them as read.
/// Posting gives the text report one that keeps a name's control bytes out
/// of the message.
using NameForm = std::function<std::string(std::string_view name)>;

/// One format of the report: it writes the figures it is handed, nothing else.
class ReportRenderer : public ReportSink {
  public:
    /// Writes what stands before any figure. The run calls it before the
    /// statistics files are read, so it stands even when reading fails.
    virtual void start() = 0;
    /// Only a renderer that draws the areas takes these; the others need not.
    void largest_areas(const LargestAreasFigures& /*largest*/) override {}

    /// Names the report, `--title`: which hub and which week, say. Bytes as
    /// the command line gave them, read as UTF-8 where a format needs
    /// characters; given before start(). Empty, the default, heads nothing.
    void set_title(std::string title) { title_ = std::move(title); }

  protected:
    const std::string& title() const { return title_; }

  private:
    std::string title_;
};

/// The renderer of `format` writing to `out`. `mark_passthru` is the "/f"
/// switch; `charset` reads area names' high bytes where a format needs
/// characters (the text report writes the bytes themselves); `title`, when
/// not empty, heads the report. `name_form`, when given, writes the text
/// report's area names.
std::unique_ptr<ReportRenderer> make_renderer(ReportFormat format, std::FILE* out,
                                              bool mark_passthru, Charset charset,
                                              std::string title = {}, NameForm name_form = {});

}  // namespace tarnwick
