#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/pending_packet.hpp"
#include "driver/post_options.hpp"
#include "post/packet.hpp"
#include "render/renderer.hpp"
#include "report/report_sink.hpp"
#include "tool/charset.hpp"
#include "tool/console.hpp"

namespace tarnwick {

/// The bill as the report had it, kept past the sink's call.
struct KeptBill {
    BillFigures figures;  ///< its spans point into the vectors below
    std::vector<NodeAddress> excluded;
    std::vector<BillPayerFigures> payers;
};

/// The report posted in a packet instead of printed: the text renderer
/// writes into a scratch stream, the bill is kept as it passes, and at the
/// end the packet is built from both and put in its folder.
class PacketPost {
  public:
    /// Makes the packet's temporary file in the --packet folder and the
    /// scratch stream. Check problem() before anything else.
    /// `title`, the --title as typed, is the messages' subject when it is
    /// not empty; they carry it written in `charset`.
    PacketPost(const PostOptions& options, Charset charset, std::string_view title);
    ~PacketPost();
    PacketPost(const PacketPost&) = delete;
    PacketPost& operator=(const PacketPost&) = delete;

    /// Why the packet cannot be written, one line; empty when it can.
    const std::string& problem() const { return problem_; }

    /// The --title as the messages carry it, written in the charset.
    const std::string& posted_title() const { return title_; }

    /// How the text report writes area names in the messages.
    NameForm name_form() const;

    /// Where the text report goes instead of standard output.
    std::FILE* report_stream() const { return report_.get(); }

    /// A sink that hands everything on to `report` and keeps the bill.
    ReportSink& keeping_bill(ReportSink& report);

    /// Builds the packet from the report and the bill and puts it in its
    /// folder, with a note of it on the console. False, with the problem on
    /// the console, when it could not be written whole.
    bool finish(const Console& console);

  private:
    class BillKeeper;

    void note_cut_subject(const std::vector<PackedMessage>& messages, const Console& console) const;

    const PostOptions& options_;
    Charset charset_;
    std::string title_;
    std::string subject_;
    std::uint32_t started_;  ///< the serial clock at the start of the run
    PendingPacket packet_;
    FileHandle report_;
    std::unique_ptr<BillKeeper> keeper_;
    std::optional<KeptBill> bill_;
    std::string problem_;
};

}  // namespace tarnwick
