/*
 * Reads a period back from the history, either as a short stamp with its packet or whole for a
 * reprint. read_period starts from find_period, then loads the options, the statistics files, the
 * node rows, the areas and the bill, all by the period's id. Node rows must be read before the
 * areas, because an area's nodes are stored as positions in that list. A label with no period
 * gives nothing, while rows that contradict each other or name an unknown charset throw
 * SqliteFailure.
 */
#include "history/period_reader.hpp"

#include <vector>

#include "history/address_columns.hpp"

namespace tarnwick {
namespace {

std::optional<PostedPacket> read_packet(SqliteConnection& connection, std::int64_t id) {
    SqliteStatement packet =
        connection.prepare("SELECT name, written_at FROM packet WHERE period_id = ?1");
    packet.bind(1, id);
    if (!packet.step()) return std::nullopt;
    // The message list starts empty and stays so for a packet without message rows.
    PostedPacket posted{packet.bytes(0), packet.bytes(1), {}};
    SqliteStatement message = connection.prepare(
        "SELECT kind, msgid, to_zone, to_net, to_node, to_point FROM packet_message"
        " WHERE period_id = ?1 ORDER BY position");
    message.bind(1, id);
    while (message.step()) {
        const bool netmail = message.bytes(0) == "netmail";
        // An echomail row is written with null address columns, so they are not read and the
        // address stays at its default.
        posted.messages.push_back(
            {netmail, message.bytes(1), netmail ? address_at(message, 2) : NodeAddress{}});
    }
    return posted;
}

Charset recorded_charset(const std::string& name) {
    const std::optional<Charset> charset = charset_named(name);
    // A reprint must come out in the charset it was recorded with, so an unknown name throws here,
    // where read_last_periods settles for latin1.
    if (!charset) throw SqliteFailure("its period names an unknown charset '" + name + "'");
    return *charset;
}

// Column numbers follow the SELECT in read_stat_files, which must change along with them. Kinds
// and pieces are stored as their enumerators' numbers, so renumbering an enum would change what
// older rows mean. Call it only when column 3 is not null.
StatDamage damage_at(const SqliteStatement& file) {
    StatDamage damage;
    damage.kind = static_cast<StatDamage::Kind>(file.integer(3));
    damage.piece = static_cast<RecordPiece>(file.integer(4));
    damage.offset = file.count(2);
    damage.got = file.count(5);
    damage.wanted = file.count(6);
    damage.node_number = static_cast<std::uint32_t>(file.integer(7));
    damage.node_count = static_cast<std::uint16_t>(file.integer(8));
    damage.record_type = static_cast<std::uint16_t>(file.integer(9));
    damage.error = static_cast<int>(file.integer(10));
    damage.change = {static_cast<FileChange::Kind>(file.integer(11)), file.count(12),
                     file.count(13)};
    return damage;
}

StatFileOutcomes read_stat_files(SqliteConnection& connection, std::int64_t id) {
    SqliteStatement file = connection.prepare(
        "SELECT name, opened, stopped_at, damage_kind, damage_piece, damage_got, damage_wanted,"
        " damage_node_number, damage_node_count, damage_record_type, damage_error, change_kind,"
        " change_size_then, change_size_now FROM stat_file WHERE period_id = ?1"
        " ORDER BY position");
    file.bind(1, id);
    StatFileOutcomes files;
    while (file.step()) {
        std::string name = file.bytes(0);
        // The opened flag is tested first. After that, damage_kind alone tells a damaged file from
        // a clean read, because write_stat_files fills or nulls all the damage columns together.
        if (file.integer(1) == 0) {
            files.push_back(StatFileOutcome::not_opened(std::move(name)));
        } else if (file.optional_integer(3)) {
            files.push_back(StatFileOutcome::read(std::move(name), damage_at(file)));
        } else {
            files.push_back(StatFileOutcome::read(std::move(name)));
        }
    }
    return files;
}

// NODE TOTALS rows first, in the order first read: the areas then find theirs.
std::vector<NodeAddress> read_nodes(SqliteConnection& connection, std::int64_t id,
                                    TrafficTables& tables) {
    SqliteStatement node = connection.prepare(
        "SELECT zone, net, node, point FROM node WHERE period_id = ?1 ORDER BY position");
    node.bind(1, id);
    std::vector<NodeAddress> addresses;
    while (node.step()) {
        // The index in this list equals the stored position, as write_nodes numbers from 0 without
        // gaps; read_areas looks addresses up by that index.
        addresses.push_back(address_at(node, 0));
        tables.add_billed_address(addresses.back());
    }
    return addresses;
}

// Each area, then its nodes, in the order first read, walking both tables
// side by side.
void read_areas(SqliteConnection& connection, std::int64_t id, RecordedPeriod& period,
                const std::vector<NodeAddress>& addresses) {
    SqliteStatement area = connection.prepare(
        "SELECT position, name, area_type, ignored, hundreds_in, msgs_in FROM area"
        " WHERE period_id = ?1 ORDER BY position");
    SqliteStatement node = connection.prepare(
        "SELECT area_position, node_position, hundreds_out, msgs_out FROM area_node"
        " WHERE period_id = ?1 ORDER BY area_position, position");
    area.bind(1, id);
    node.bind(1, id);
    // One node row is always held ahead. Both queries sort by area position, so an area takes rows
    // until the held one belongs to another. With areas 0, 1, 2 and node rows of areas 0, 0, 2,
    // area 0 takes two, area 1 none and area 2 the last.
    bool node_pending = node.step();
    while (area.step()) {
        const std::string name = area.bytes(1);
        TrafficTables::AreaCursor cursor = period.tables->find_or_add_area(name);
        AreaEntry& entry = cursor.entry();
        entry.area_type = static_cast<std::uint16_t>(area.integer(2));
        // The column counts hundreds of bytes and goes into bytes_in unscaled, just as write_areas
        // stored it.
        entry.bytes_in = area.count(4);
        entry.msgs_in = area.count(5);
        // An ignored area is still rebuilt in the tables; the settings carry the fact that it is
        // ignored.
        if (area.integer(3) != 0) period.settings.add_ignored_area(name);
        for (; node_pending && node.integer(0) == area.integer(0); node_pending = node.step()) {
            const auto position = static_cast<std::size_t>(node.integer(1));
            // Guards the indexing below; a negative stored position becomes a huge unsigned one
            // and is caught as well.
            if (position >= addresses.size()) throw SqliteFailure("an area names no node row");
            // Messages go in before hundreds of bytes, the reverse of the column order.
            cursor.add(addresses[position], node.count(3), node.count(2));
        }
    }
}

// Gives back only what was asked for: units, decimals, weight and exclusions. The computed shares
// in bill_payer are not read.
std::optional<BillRequest> read_bill(SqliteConnection& connection, std::int64_t id) {
    SqliteStatement bill =
        connection.prepare("SELECT units, decimals, split_by FROM bill WHERE period_id = ?1");
    bill.bind(1, id);
    if (!bill.step()) return std::nullopt;
    BillRequest request;
    request.units = bill.count(0);
    request.decimals = static_cast<unsigned>(bill.integer(1));
    request.by = bill.bytes(2) == "msgs" ? BillWeight::msgs : BillWeight::bytes;
    SqliteStatement excluded = connection.prepare(
        "SELECT zone, net, node, point FROM bill_exclusion WHERE period_id = ?1 ORDER BY position");
    excluded.bind(1, id);
    while (excluded.step()) request.excluded.push_back(address_at(excluded, 0));
    return request;
}

}  // namespace

std::optional<PeriodStamp> find_period(SqliteConnection& connection, std::string_view label) {
    SqliteStatement period =
        connection.prepare("SELECT id, label, recorded_at FROM period WHERE label = ?1");
    period.bind_text(1, label);
    if (!period.step()) return std::nullopt;
    PeriodStamp stamp{period.integer(0), period.bytes(1), period.bytes(2), {}};
    stamp.packet = read_packet(connection, stamp.id);
    return stamp;
}

std::optional<RecordedPeriod> read_period(SqliteConnection& connection, std::string_view label) {
    std::optional<PeriodStamp> stamp = find_period(connection, label);
    if (!stamp) return std::nullopt;
    SqliteStatement options = connection.prepare(
        "SELECT version, mark_passthru, charset, title FROM period WHERE id = ?1");
    options.bind(1, stamp->id);
    options.step();
    RecordedPeriod period;
    period.version = options.bytes(0);
    period.options = {options.integer(1) != 0, recorded_charset(options.bytes(2)),
                      options.bytes(3)};
    // The stamp is moved from here on, so the id is taken from its new place.
    period.stamp = std::move(*stamp);
    const std::int64_t id = period.stamp.id;
    period.stat_files = read_stat_files(connection, id);
    // read_nodes is an argument, so it has finished adding the billed addresses before read_areas
    // adds the first area.
    read_areas(connection, id, period, read_nodes(connection, id, *period.tables));
    period.bill = read_bill(connection, id);
    return period;
}

}  // namespace tarnwick
