/*
 * Records one period in the SQLite history, as a new row or in place of an earlier recording.
 * write_period first clears the replaced period's dependent rows, then writes the period row,
 * whose id ties together the rows written after it. Areas and node rows are turned from the
 * report's order back into the order first read and numbered from 0, and other rows refer to them
 * by those numbers. The readers rely on that numbering and on the nulls that mark absent values.
 */
#include "history/period_writer.hpp"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

#include "history/address_columns.hpp"
#include "report/totals.hpp"
#include "tool/ascii_case.hpp"
#include "tool/assert.hpp"

namespace tarnwick {
namespace {

// Every table a period has rows in, but the period itself.
constexpr std::array period_tables = {"stat_file", "filter",        "area",           "node",
                                      "area_node", "bill",          "bill_exclusion", "bill_payer",
                                      "packet",    "packet_message"};

// Leaves the period row itself in place, so a replaced period keeps its id and with it its place
// among the recorded periods. Table names cannot be bound as SQL parameters, so they are joined in
// from the fixed list above.
void delete_rows(SqliteConnection& connection, std::int64_t period_id) {
    for (const char* table : period_tables) {
        connection.prepare(std::string("DELETE FROM ") + table + " WHERE period_id = ?1")
            .bind(1, period_id)
            .run();
    }
}

std::int64_t write_period_row(SqliteConnection& connection, const PeriodRecord& period,
                              const PeriodStamp* replaced) {
    // Both statements number their first fourteen parameters alike, so one run of binds serves
    // either. Only the update has a fifteenth, the id. A new column has to be added to both texts
    // and to the binds below.
    SqliteStatement row = connection.prepare(
        replaced ? "UPDATE period SET label = ?1, recorded_at = ?2, version = ?3,"
                   " newest_stat_file_time = ?4, config_name = ?5, mark_passthru = ?6,"
                   " charset = ?7, title = ?8, added_node_zone = ?9, added_node_net = ?10,"
                   " added_node_node = ?11, added_node_point = ?12, total_hundreds_in = ?13,"
                   " total_msgs_in = ?14 WHERE id = ?15"
                 : "INSERT INTO period (label, recorded_at, version, newest_stat_file_time,"
                   " config_name, mark_passthru, charset, title, added_node_zone,"
                   " added_node_net, added_node_node, added_node_point, total_hundreds_in,"
                   " total_msgs_in) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12,"
                   " ?13, ?14)");
    row.bind_text(1, period.label).bind_text(2, period.recorded_at).bind_text(3, period.version);
    if (period.newest_stat_file_time) {
        row.bind(4, *period.newest_stat_file_time);
    } else {
        row.bind_null(4);
    }
    row.bind_blob(5, period.config_name)
        .bind(6, std::int64_t{period.options.mark_passthru})
        .bind_text(7, charset_name(period.options.charset))
        .bind_text(8, period.options.title);
    const NodeAddress added = period.settings->added_node();
    // Zone 0 stands for no added node.
    if (added.zone != 0) {
        bind_address(row, 9, added);
    } else {
        // In an update, these nulls also clear the address an earlier recording left.
        for (int column = 9; column <= 12; ++column) row.bind_null(column);
    }
    // The totals are stored ready-made, so a trend reads them from the period row instead of
    // working them out again from the tables and settings.
    const InboundTotals totals = inbound_totals(*period.tables, *period.settings);
    row.bind_count(13, totals.bytes_in).bind_count(14, totals.msgs_in);
    if (replaced) row.bind(15, replaced->id);
    row.run();
    // The new id must be taken now, before inserts into the other tables change the connection's
    // last row id.
    return replaced ? replaced->id : connection.last_row_id();
}

void write_stat_files(SqliteConnection& connection, std::int64_t id, const PeriodRecord& period) {
    SqliteStatement row = connection.prepare(
        "INSERT INTO stat_file (period_id, position, name, opened, read_whole, stopped_at,"
        " problem, damage_kind, damage_piece, damage_got, damage_wanted, damage_node_number,"
        " damage_node_count, damage_record_type, damage_error, change_kind, change_size_then,"
        " change_size_now) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14,"
        " ?15, ?16, ?17, ?18)");
    std::int64_t position = 0;
    for (const StatFileOutcome& file : period.stat_files) {
        const std::optional<StatDamage>& damage = file.damage();
        row.bind(1, id)
            .bind(2, position++)
            .bind_blob(3, file.name())
            .bind(4, std::int64_t{file.opened()})
            .bind(5, std::int64_t{file.read_whole()})
            .bind_count(6, file.stopped_at())
            .bind_text(7, damage ? describe(*damage) : std::string());
        if (damage) {
            row.bind(8, static_cast<std::int64_t>(damage->kind))
                .bind(9, static_cast<std::int64_t>(damage->piece))
                .bind_count(10, damage->got)
                .bind_count(11, damage->wanted)
                .bind(12, std::int64_t{damage->node_number})
                .bind(13, std::int64_t{damage->node_count})
                .bind(14, std::int64_t{damage->record_type})
                .bind(15, std::int64_t{damage->error})
                .bind(16, static_cast<std::int64_t>(damage->change.kind))
                .bind_count(17, damage->change.size_then)
                .bind_count(18, damage->change.size_now);
        } else {
            // Resetting an SQLite statement does not by itself clear its bindings, so the nulls
            // are bound outright; otherwise a damaged file's values could carry over to the next
            // row. A null damage_kind is also how the reader knows there was no damage.
            for (int column = 8; column <= 18; ++column) row.bind_null(column);
        }
        row.run();
    }
}

void write_filters(SqliteConnection& connection, std::int64_t id, const PeriodRecord& period) {
    if (period.filters.empty()) return;
    // The area names as the filters compare them, gathered only for an area filter.
    std::unordered_set<std::string> areas;
    // Folds both sides to one ASCII case, so a filter matches an area whatever the case of its
    // letters. The set is filled on the first call and reused for later filters.
    const auto area_read = [&](const std::string& name) {
        if (areas.empty()) {
            for (const AreaEntry& area : period.tables->areas()) {
                areas.insert(folded_ascii(area.name));
            }
        }
        return areas.contains(folded_ascii(name));
    };
    SqliteStatement row = connection.prepare(
        "INSERT INTO filter (period_id, position, keyword, text, line, matched)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    std::int64_t position = 0;
    for (const WrittenFilter& filter : period.filters) {
        // An ignored-node filter matched if the tables met its address; any other filter is
        // compared by its text with the names of the areas read.
        const bool matched = filter.list == WrittenFilter::List::ignored_node
                                 ? period.tables->ignored_node_met(filter.address)
                                 : area_read(filter.text);
        row.bind(1, id)
            .bind(2, position++)
            .bind_text(3, filter_keyword(filter.list))
            .bind_blob(4, filter.text)
            .bind_count(5, filter.line)
            .bind(6, std::int64_t{matched})
            .run();
    }
}

// In the order first read: the report's order turned round.
std::vector<const AreaEntry*> areas_as_read(const TrafficTables& tables) {
    // Holds pointers into the tables rather than copies, so they are good only while the tables
    // live unchanged.
    std::vector<const AreaEntry*> areas;
    for (const AreaEntry& area : tables.areas()) areas.push_back(&area);
    std::ranges::reverse(areas);
    return areas;
}

// Writes ignored areas too, with a flag: the trend query skips them, while a reprint needs them to
// rebuild the tables. An area's position is repeated as area_position in its node rows, which is
// how read_areas pairs the two.
void write_areas(SqliteConnection& connection, std::int64_t id, const PeriodRecord& period) {
    SqliteStatement area_row = connection.prepare(
        "INSERT INTO area (period_id, position, name, area_type, ignored, hub, hundreds_in,"
        " msgs_in, hundreds_out, msgs_out) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    SqliteStatement node_row = connection.prepare(
        "INSERT INTO area_node (period_id, area_position, position, node_position,"
        " hundreds_out, msgs_out) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    const TrafficTables& tables = *period.tables;
    const Settings& settings = *period.settings;
    std::int64_t position = 0;
    for (const AreaEntry* area : areas_as_read(tables)) {
        // Sums over the area's nodes are kept in the area row, so PastPeriodStatements gets them
        // without reading area_node.
        const OutboundSums sent = outbound_sums(tables, *area);
        area_row.bind(1, id)
            .bind(2, position)
            .bind_blob(3, area->name)
            .bind(4, std::int64_t{area->area_type})
            .bind(5, std::int64_t{settings.is_area_ignored(area->name)})
            .bind(6, std::int64_t{settings.is_hub_area(area->name)})
            .bind_count(7, area->bytes_in)
            .bind_count(8, area->msgs_in)
            .bind_count(9, sent.bytes_out)
            .bind_count(10, sent.msgs_out)
            .run();
        for (std::size_t i = 0; i < area->nodes.size(); ++i) {
            const AreaNode& node = area->nodes[i];
            const NodeTraffic traffic = tables.traffic(node);
            // node_total is stored as the position of a node row, so it must agree with the
            // numbering in write_nodes; read_areas uses it as an index into those rows.
            node_row.bind(1, id)
                .bind(2, position)
                .bind(3, static_cast<std::int64_t>(i))
                .bind(4, std::int64_t{node.node_total})
                .bind_count(5, traffic.bytes_out)
                .bind_count(6, traffic.msgs_out)
                .run();
        }
        // Advanced only after the node rows, which carry the same number as their area.
        ++position;
    }
}

// The NODE TOTALS rows come in the report's order, newest first.
void write_nodes(SqliteConnection& connection, std::int64_t id, const PeriodRecord& period) {
    std::vector<const NodeTotalFigures*> rows;
    for (const NodeTotalFigures& row : period.node_totals) rows.push_back(&row);
    // A report listing C, B, A is stored as A at 0, B at 1 and C at 2. These positions have to
    // match node_total in write_areas and billed_address_position in write_bill, or areas and
    // payers would point at the wrong nodes.
    std::ranges::reverse(rows);
    SqliteStatement node_row = connection.prepare(
        "INSERT INTO node (period_id, position, zone, net, node, point, bytes_percent,"
        " msgs_percent, hundreds_out, msgs_out) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    std::int64_t position = 0;
    for (const NodeTotalFigures* row : rows) {
        node_row.bind(1, id).bind(2, position++);
        // The address takes parameters 3 to 6, so the percentages start at 7.
        bind_address(node_row, 3, row->address);
        // Byte figures are whole hundreds: the counts they came from.
        node_row.bind(7, row->bytes_cost)
            .bind(8, row->msgs_cost)
            .bind_count(9, static_cast<std::uint64_t>(row->bytes_out / 100))
            .bind_count(10, row->msgs_out)
            .run();
    }
}

// Needs a period with a bill; write_period checks that before calling.
void write_bill(SqliteConnection& connection, std::int64_t id, const PeriodRecord& period) {
    const RecordedBill& bill = *period.bill;
    connection
        .prepare("INSERT INTO bill (period_id, units, decimals, split_by) VALUES (?1, ?2, ?3, ?4)")
        .bind(1, id)
        .bind_count(2, bill.request.units)
        .bind(3, std::int64_t{bill.request.decimals})
        .bind_text(4, bill.request.by == BillWeight::msgs ? "msgs" : "bytes")
        .run();
    SqliteStatement exclusion = connection.prepare(
        "INSERT INTO bill_exclusion (period_id, position, zone, net, node, point)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    std::int64_t position = 0;
    for (const NodeAddress& address : bill.request.excluded) {
        exclusion.bind(1, id).bind(2, position++);
        bind_address(exclusion, 3, address);
        exclusion.run();
    }
    SqliteStatement payer = connection.prepare(
        "INSERT INTO bill_payer (period_id, position, node_position, percent_hundredths, units)"
        " VALUES (?1, ?2, ?3, ?4, ?5)");
    // Payers are numbered from 0 again, in a table of their own.
    position = 0;
    for (const BillPayerFigures& figures : bill.payers) {
        // A payer is stored as the position of its node row, not as an address; the payers query
        // in PastPeriodStatements joins on that position to get the address back.
        const auto node = period.tables->billed_address_position(figures.address);
        TARNWICK_ASSERT(node.has_value(), "a payer without a row of NODE TOTALS");
        payer.bind(1, id)
            .bind(2, position++)
            .bind(3, static_cast<std::int64_t>(node.value_or(0)))
            .bind_count(4, static_cast<std::uint64_t>(figures.percent.whole * 100 +
                                                      figures.percent.hundredths))
            .bind_count(5, figures.units)
            .run();
    }
}

// Takes the packet apart from the period, as it may come from the recording being replaced.
void write_packet(SqliteConnection& connection, std::int64_t id, const PostedPacket& packet) {
    connection.prepare("INSERT INTO packet (period_id, name, written_at) VALUES (?1, ?2, ?3)")
        .bind(1, id)
        .bind_text(2, packet.name)
        .bind_text(3, packet.written_at)
        .run();
    SqliteStatement message = connection.prepare(
        "INSERT INTO packet_message (period_id, position, kind, msgid, to_zone, to_net, to_node,"
        " to_point) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    std::int64_t position = 0;
    for (const PostedMessage& posted : packet.messages) {
        message.bind(1, id)
            .bind(2, position++)
            .bind_text(3, posted.netmail ? "netmail" : "echomail")
            .bind_text(4, posted.msgid);
        if (posted.netmail) {
            bind_address(message, 5, posted.to);
        } else {
            // Only a netmail has a payer to address, and read_packet reads these columns only for
            // that kind.
            for (int column = 5; column <= 8; ++column) message.bind_null(column);
        }
        message.run();
    }
}

}  // namespace

// Writes a new period when replaced is null, and otherwise overwrites the one it names. No
// transaction is begun here, so the statements run under whatever the caller has open on the
// connection.
void write_period(SqliteConnection& connection, const PeriodRecord& period,
                  const PeriodStamp* replaced) {
    TARNWICK_ASSERT(period.tables && period.settings, "a period without its tables");
    // The old rows go first, so the new ones, numbered from 0 under the same id, do not mix with
    // them.
    if (replaced) delete_rows(connection, replaced->id);
    const std::int64_t id = write_period_row(connection, period, replaced);
    write_stat_files(connection, id, period);
    write_filters(connection, id, period);
    write_areas(connection, id, period);
    write_nodes(connection, id, period);
    if (period.bill) write_bill(connection, id, period);
    const PostedPacket* packet = period.packet;
    // A run that posted nothing keeps the packet of the recording it replaces. Its rows are
    // already deleted by now, so it is written again from the copy in the stamp; a packet from
    // this run takes precedence.
    if (!packet && replaced && replaced->packet) packet = &*replaced->packet;
    if (packet) write_packet(connection, id, *packet);
}

}  // namespace tarnwick
