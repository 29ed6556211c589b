/*
 * Turns the report into mail messages and puts them in a folder as one packet. While the report
 * passes, its text goes through `written_` into `report_` and the bill is copied into `bill_`;
 * finish() then takes serials, packs the echomail parts and the payers' netmails, and commits the
 * file. The renderer and the bill's sink must be in place before the report is computed, and the
 * sysops' names before finish(). finish() moves the collected parts out, so it is good for one
 * call.
 */
#include "driver/packet_post.hpp"

#include <chrono>
#include <random>

#include "driver/posted_report.hpp"
#include "history/period_label.hpp"
#include "post/limits.hpp"
#include "post/messages.hpp"
#include "post/msgid_serials.hpp"
#include "post/posted_text.hpp"
#include "render/text_report.hpp"

namespace tarnwick {
namespace {

// The clock under the MSGID serials counts sixteenths of a second: it
// comes round again only after eight years, and a run that takes more
// serials than ticks pass goes on from the serial file, not the clock.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 16>>;

// The cast keeps the low 32 bits, so the count wraps to 0 after the largest value; one second
// moves it on by 16.
std::uint32_t serial_clock() {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

std::int64_t seconds_now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One payer's part of the bill in the text report's words: its line, the
// total, the split and the excluded nodes.
std::string payer_bill_text(const KeptBill& bill, const BillPayerFigures& payer) {
    std::string text;
    // A copy, so that narrowing the payers to a span of one leaves the kept bill whole for the
    // next payer. The total and the excluded nodes stay as they were.
    BillFigures figures = bill.figures;
    figures.payers = std::span(&payer, 1);
    TextReport report(text, false);
    report.bill(figures);
    report.report_ends();
    return text;
}

std::string counted(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? " message" : " messages");
}

// A payer whose share comes to nothing has nothing to pay: no bill goes to it.
std::vector<const BillPayerFigures*> payers_to_bill(const KeptBill& bill) {
    // The pointers lead into bill.payers and hold as long as that vector is not changed.
    std::vector<const BillPayerFigures*> payers;
    for (const BillPayerFigures& payer : bill.payers) {
        if (payer.units != 0) payers.push_back(&payer);
    }
    return payers;
}

std::string skipped_note(std::size_t skipped) {
    if (skipped == 0) return {};
    return " (" + std::to_string(skipped) + (skipped == 1 ? " payer" : " payers") +
           " of 0.00 skipped)";
}

}  // namespace

// Copies the bill on its way to the report, straight into the owner's `bill_`. The figures arrive
// with spans over the caller's memory, which need not last beyond the call.
class PacketPost::BillKeeper final : public ForwardingSink {
  public:
    BillKeeper(ReportSink& report, std::optional<KeptBill>& kept)
        : ForwardingSink(report), kept_(kept) {}

    void bill(const BillFigures& bill) override {
        KeptBill& kept = kept_.emplace();
        kept.figures = bill;
        kept.excluded.assign(bill.excluded.begin(), bill.excluded.end());
        kept.payers.assign(bill.payers.begin(), bill.payers.end());
        // The spans are turned to the copies once both vectors are filled, as filling them could
        // move their storage. Copying a KeptBill would leave the new spans on the old vectors, so
        // it is built in place.
        kept.figures.excluded = kept.excluded;
        kept.figures.payers = kept.payers;
        ForwardingSink::bill(bill);
    }

  private:
    std::optional<KeptBill>& kept_;
};

// `options` is held by reference and must outlive this object, with its folder set. `subject_`
// reads `title_`, which works because the members are initialized in the order they are declared.
PacketPost::PacketPost(const PostOptions& options, Charset charset, std::string_view title)
    : options_(options),
      charset_(charset),
      title_(posted_text(title, charset)),
      subject_(title.empty() ? std::string_view(default_subject) : title_),
      packet_(*options.folder, std::random_device{}()),
      report_(options.part_size) {}

// Defined here, where BillKeeper is complete, as its unique_ptr needs for deletion.
PacketPost::~PacketPost() = default;

// The renderer writes into this object's `written_` and `report_`, so it must not outlive it.
std::unique_ptr<ReportRenderer> PacketPost::text_renderer(bool mark_passthru) {
    auto text = std::make_unique<TextReport>(
        written_, mark_passthru, LineBuffer::default_capacity,
        [charset = charset_](std::string_view name) { return posted_name(name, charset); });
    text->set_title(title_);
    return std::make_unique<PostedReport>(std::move(text), written_, report_);
}

ReportSink& PacketPost::keeping_bill(ReportSink& report) {
    keeper_ = std::make_unique<BillKeeper>(report, bill_);
    return *keeper_;
}

std::string PacketPost::sysop_of(const NodeAddress& payer) const {
    const auto found = sysops_.find(address_key(payer));
    if (found == sysops_.end() || found->second.empty()) return "Sysop";
    // The name is converted to the charset first, so the cut measures it in the form that the
    // message carries.
    return std::string(cut_subject(posted_name(found->second, charset_), name_room, charset_));
}

void PacketPost::pack(PacketBuilder& packet, const PackedMessage& message, std::uint32_t serial,
                      const NodeAddress* netmail_to) {
    // A subject that no longer begins with the full one was cut. Testing the beginning rather than
    // equality lets a subject with something added after it pass.
    if (!cut_subject_ && !message.subject.starts_with(subject_)) cut_subject_ = message.subject;
    packet.add(message);
    kept_.messages.push_back({netmail_to != nullptr,
                              format_address(*options_.from) + " " + eight_hex_digits(serial),
                              netmail_to ? *netmail_to : NodeAddress{}});
}

bool PacketPost::finish(const Console& console) {
    const Poster poster{*options_.from, posted_text(options_.from_name, charset_),
                        posted_text(options_.origin, charset_), charset_};
    std::vector<std::string> parts;
    if (options_.area) parts = std::move(report_).finish();
    std::vector<const BillPayerFigures*> payers;
    if (options_.bill_netmail && bill_) payers = payers_to_bill(*bill_);
    const std::size_t netmails = payers.size();
    // One serial for each message: three parts and two bills take five. They are taken before the
    // packet is started, so a failure here leaves no file begun.
    const SerialTaking serials = take_serials(
        *options_.folder, static_cast<std::uint32_t>(parts.size() + netmails), serial_clock());
    if (!serials.problem.empty()) {
        console.problem("tarnwick: %s\n", serials.problem.c_str());
        return false;
    }
    if (!serials.warning.empty()) console.problem("tarnwick: %s\n", serials.warning.c_str());

    // Each message goes into the packet's file as it is made: the report's
    // parts are all that is held besides one message.
    PostStamp stamp{packet_time(seconds_now()), serials.first};
    PacketBuilder packet({poster.hub, poster.hub, stamp.time});
    const auto written = [&] { return packet_.write(packet.take()); };
    // `whole` turns false at the first write that fails and stops both loops, so nothing is added
    // after a gap.
    bool whole = packet_.start() && written();
    for (std::size_t i = 0; whole && i < parts.size(); ++i) {
        // Read before the message is made, which moves the stamp on to the next serial.
        const std::uint32_t serial = stamp.serial;
        pack(packet,
             echomail_part(poster, *options_.area, subject_, parts[i], i + 1, parts.size(), stamp),
             serial);
        whole = written();
    }
    for (std::size_t i = 0; whole && i < netmails; ++i) {
        const BillPayerFigures& payer = *payers[i];
        const std::uint32_t serial = stamp.serial;
        pack(packet,
             netmail(poster, payer.address, subject_, payer_bill_text(*bill_, payer), stamp,
                     sysop_of(payer.address)),
             serial, &payer.address);
        whole = written();
    }
    packet.end();
    // The closing bytes are written before the commit, and the && keeps a packet with any failed
    // write from being committed.
    if (!whole || !written() || !packet_.commit(serials.first)) {
        console.problem("tarnwick: %s\n", packet_.problem().c_str());
        return false;
    }
    if (cut_subject_) {
        // %u: the Windows C library's printf knows no %zu.
        console.note("Cut the subject to fit its %u bytes: %s\n",
                     static_cast<unsigned>(subject_room), to_utf8(*cut_subject_, charset_).c_str());
    }
    std::string counts;
    if (options_.area) counts = counted(parts.size(), "echomail");
    if (options_.bill_netmail) {
        counts += (counts.empty() ? "" : ", ") + counted(netmails, "netmail");
        // With five payers and three netmails the note is " (2 payers of 0.00 skipped)".
        if (bill_) counts += skipped_note(bill_->payers.size() - netmails);
    }
    console.note("Wrote %s: %s\n", packet_.name().c_str(), counts.c_str());
    kept_.name = packet_.name();
    kept_.written_at = utc_timestamp(seconds_now());
    // Set at the very end, so posted() stays null after a failure and record() is given no packet
    // that was not written.
    posted_ = std::move(kept_);
    return true;
}

}  // namespace tarnwick
