#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/nodelist.hpp"
#include "driver/post_options.hpp"
#include "history/period_record.hpp"
#include "post/packet.hpp"
#include "post/pending_packet.hpp"
#include "post/report_parts.hpp"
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
/// writes it into memory, cut into its parts section by section as it comes, the bill is kept
/// as it passes, and at the end the packet is built from both and put in
/// its folder.
class PacketPost {
  public:
    /// Checks that the --packet folder can take a packet. Check problem()
    /// before anything else. `title`, the --title as typed, is the messages'
    /// subject when it is not empty; they carry it written in `charset`.
    PacketPost(const PostOptions& options, Charset charset, std::string_view title);
    ~PacketPost();
    PacketPost(const PacketPost&) = delete;
    PacketPost& operator=(const PacketPost&) = delete;

    /// Why the packet cannot be written, one line; empty when it can.
    const std::string& problem() const { return packet_.problem(); }

    /// The text renderer that writes the report for the packet, in place of
    /// standard output: the title written in the charset, area names in the
    /// form a message takes them. `mark_passthru` as the report has it.
    std::unique_ptr<ReportRenderer> text_renderer(bool mark_passthru);

    /// A sink that hands everything on to `report` and keeps the bill.
    ReportSink& keeping_bill(ReportSink& report);

    /// The names that bills go to, by the payer's address; a payer not
    /// among them gets "Sysop".
    void address_bills(SysopNames names) { sysops_ = std::move(names); }

    /// Builds the packet from the report and the bill and puts it in its
    /// folder, with a note of it on the console. False, with the problem on
    /// the console, when it could not be written whole.
    bool finish(const Console& console);

    /// The packet finish() wrote and its messages' MSGIDs; null before.
    const PostedPacket* posted() const { return posted_ ? &*posted_ : nullptr; }

  private:
    class BillKeeper;

    /// The To field of the bill that goes to `payer`.
    std::string sysop_of(const NodeAddress& payer) const;

    /// Packs `message`, and keeps the first subject that had to be cut and
    /// its MSGID, the serial of `stamp` before it was made.
    void pack(PacketBuilder& packet, const PackedMessage& message, std::uint32_t serial,
              const NodeAddress* netmail_to = nullptr);

    const PostOptions& options_;
    Charset charset_;
    std::string title_;
    std::string subject_;
    PendingPacket packet_;
    std::string written_;  ///< the text report's bytes on their way into report_
    ReportParts report_;
    std::unique_ptr<BillKeeper> keeper_;
    std::optional<KeptBill> bill_;
    std::optional<std::string> cut_subject_;
    SysopNames sysops_;
    PostedPacket kept_;  // what pack() put in the packet so far
    std::optional<PostedPacket> posted_;
};

}  // namespace tarnwick
