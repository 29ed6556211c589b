#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/settings.hpp"
#include "format/node_address.hpp"
#include "intake/traffic_tables.hpp"
#include "report/bill.hpp"
#include "report/report_sink.hpp"
#include "report/stat_file_outcome.hpp"
#include "tool/charset.hpp"

namespace tarnwick {

/// The options that shape a report's bytes besides its format.
struct ReportOptions {
    bool mark_passthru = false;  ///< the "/f" switch
    Charset charset = Charset::latin1;
    std::string title;  ///< empty for none
};

/// One message of a posted packet.
struct PostedMessage {
    bool netmail = false;
    std::string msgid;  ///< "2:250/100 1a2b3c4d"
    NodeAddress to;     ///< a netmail's payer
};

/// The packet a period's report went out in.
struct PostedPacket {
    std::string name;        ///< the folder as named, then the file's name
    std::string written_at;  ///< UTC, as PeriodRecord::recorded_at
    std::vector<PostedMessage> messages;
};

/// The bill as the report computed it.
struct RecordedBill {
    BillRequest request;
    std::vector<BillPayerFigures> payers;
};

/// What a period's report was made from, as the run hands it to the history:
/// the tables as read and the settings that filtered them, the statistics
/// files' outcomes, the NODE TOTALS rows and the bill as computed. Everything
/// it points to outlives the recording.
struct PeriodRecord {
    std::string label;
    std::string recorded_at;                            ///< UTC, "2026-12-21T06:00:03Z"
    std::string version;                                ///< Tarnwick's
    std::optional<std::int64_t> newest_stat_file_time;  ///< Unix seconds
    std::string config_name;
    ReportOptions options;
    const TrafficTables* tables = nullptr;
    const Settings* settings = nullptr;
    std::span<const WrittenFilter> filters;
    std::span<const StatFileOutcome> stat_files;
    std::span<const NodeTotalFigures> node_totals;  ///< in the report's order
    const RecordedBill* bill = nullptr;
    const PostedPacket* packet = nullptr;
};

/// When a period was recorded, and whether its report was posted.
struct PeriodStamp {
    std::int64_t id = 0;
    std::string label;
    std::string recorded_at;
    std::optional<PostedPacket> packet;
};

/// A recorded period as a reprint needs it: the tables rebuilt as they were
/// read, settings that ignore the areas the run ignored, the statistics
/// files' outcomes, the bill asked for and the report's options.
struct RecordedPeriod {
    PeriodStamp stamp;
    std::string version;
    ReportOptions options;
    std::unique_ptr<TrafficTables> tables = std::make_unique<TrafficTables>();
    Settings settings;
    StatFileOutcomes stat_files;
    std::optional<BillRequest> bill;
};

}  // namespace tarnwick
