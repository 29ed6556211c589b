#include "driver/packet_post.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "post/limits.hpp"
#include "post/messages.hpp"
#include "post/packet.hpp"
#include "post/posted_text.hpp"
#include "render/text_report.hpp"
#include "tool/output_check.hpp"
#include "tool/scratch_stream.hpp"

namespace tarnwick {
namespace {

// MSGID serials and packet names come from a clock of sixteenths of a
// second, which comes round again only after eight years. A run that has
// used N serials ends no sooner than N ticks after it took the first, so the
// next run on the hub starts past them.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 16>>;

std::int64_t ticks_now() {
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t seconds_now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void wait_past(std::int64_t ticks) {
    while (ticks_now() < ticks) std::this_thread::sleep_for(Ticks(1));
}

// One payer's part of the bill in the text report's words: its line, the
// total, the split and the excluded nodes.
std::string payer_bill_text(const KeptBill& bill, const BillPayerFigures& payer) {
    const FileHandle stream = open_scratch_stream();
    std::string text;
    if (!stream) return text;
    BillFigures figures = bill.figures;
    figures.payers = std::span(&payer, 1);
    TextReport report(stream.get(), false);
    report.bill(figures);
    report.report_ends();
    read_back(stream.get(), text);
    return text;
}

std::string counted(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + (count == 1 ? " message" : " messages");
}

}  // namespace

// Once, with the first subject cut to its room, as it reads on the console.
void PacketPost::note_cut_subject(const std::vector<PackedMessage>& messages,
                                  const Console& console) const {
    const auto cut = std::ranges::find_if(messages, [this](const PackedMessage& message) {
        return !message.subject.starts_with(subject_);
    });
    if (cut != messages.end()) {
        console.note("Cut the subject to fit its %zu bytes: %s\n", subject_room,
                     to_utf8(cut->subject, charset_).c_str());
    }
}

class PacketPost::BillKeeper final : public ReportSink {
  public:
    BillKeeper(ReportSink& report, std::optional<KeptBill>& kept) : report_(report), kept_(kept) {}

    void report_begins(const ReportOpening& opening) override { report_.report_begins(opening); }
    void area_begins(const AreaFigures& area) override { report_.area_begins(area); }
    void node_row(const NodeRowFigures& row) override { report_.node_row(row); }
    void area_ends(const AreaFigures& area) override { report_.area_ends(area); }
    void largest_areas(const LargestAreasFigures& largest) override {
        report_.largest_areas(largest);
    }
    void node_totals_begin() override { report_.node_totals_begin(); }
    void node_total(const NodeTotalFigures& total) override { report_.node_total(total); }
    void bill(const BillFigures& bill) override {
        KeptBill& kept = kept_.emplace();
        kept.figures = bill;
        kept.excluded.assign(bill.excluded.begin(), bill.excluded.end());
        kept.payers.assign(bill.payers.begin(), bill.payers.end());
        kept.figures.excluded = kept.excluded;
        kept.figures.payers = kept.payers;
        report_.bill(bill);
    }
    void report_ends() override { report_.report_ends(); }

  private:
    ReportSink& report_;
    std::optional<KeptBill>& kept_;
};

PacketPost::PacketPost(const PostOptions& options, Charset charset, std::string_view title)
    : options_(options),
      charset_(charset),
      title_(posted_text(title, charset)),
      subject_(title.empty() ? std::string_view(default_subject) : title_),
      started_(static_cast<std::uint32_t>(ticks_now())),
      packet_(*options.folder, started_),
      report_(open_scratch_stream()) {
    if (!packet_.ready()) {
        problem_ = packet_.problem();
    } else if (!report_) {
        problem_ = "cannot make a temporary file for the report";
    }
}

PacketPost::~PacketPost() = default;

NameForm PacketPost::name_form() const {
    return [charset = charset_](std::string_view name) { return posted_name(name, charset); };
}

ReportSink& PacketPost::keeping_bill(ReportSink& report) {
    keeper_ = std::make_unique<BillKeeper>(report, bill_);
    return *keeper_;
}

bool PacketPost::finish(const Console& console) {
    std::string report;
    if (!output_arrived(report_.get()) || !read_back(report_.get(), report)) {
        console.problem("tarnwick: cannot read the report back from its temporary file\n");
        return false;
    }
    const Poster poster{*options_.from, posted_text(options_.from_name, charset_),
                        posted_text(options_.origin, charset_), charset_};
    const std::int64_t first_serial = ticks_now();
    PostStamp stamp{packet_time(seconds_now()), static_cast<std::uint32_t>(first_serial)};
    std::vector<PackedMessage> messages;
    if (options_.area) {
        messages =
            echomail_parts(poster, *options_.area, subject_, report, options_.part_size, stamp);
    }
    const std::size_t echomail = messages.size();
    if (options_.bill_netmail && bill_) {
        for (const BillPayerFigures& payer : bill_->payers) {
            messages.push_back(
                netmail(poster, payer.address, subject_, payer_bill_text(*bill_, payer), stamp));
        }
    }
    const PacketHeader header{poster.hub, poster.hub, stamp.time};
    if (!packet_.commit(packet_bytes(header, messages), static_cast<std::uint32_t>(first_serial))) {
        console.problem("tarnwick: %s\n", packet_.problem().c_str());
        return false;
    }
    note_cut_subject(messages, console);
    std::string counts;
    if (options_.area) counts = counted(echomail, "echomail");
    if (options_.bill_netmail) {
        counts += (counts.empty() ? "" : ", ") + counted(messages.size() - echomail, "netmail");
    }
    console.note("Wrote %s: %s\n", packet_.name().c_str(), counts.c_str());
    wait_past(first_serial + static_cast<std::int64_t>(messages.size()));
    return true;
}

}  // namespace tarnwick
