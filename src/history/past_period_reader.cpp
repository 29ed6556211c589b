/*
 * Reads recorded periods back from the SQLite history as the figures a trend or a comparison
 * needs. Both public functions first pick period ids, taking the highest id as the newest, and
 * then hand each id to PastPeriodStatements. That class fills a PastPeriod from the period row,
 * its areas, its node rows and its bill. Its prepared statements are shared by its methods, so
 * each one is reset after use before it is bound again.
 */
#include "history/past_period_reader.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "history/address_columns.hpp"

namespace tarnwick {
namespace {

// The most decimals a bill is made with; a recorded bill with more is not
// one this Tarnwick wrote.
constexpr std::int64_t most_bill_decimals = 6;

/// The statements that read a period's figures, prepared once for every
/// period read.
class PastPeriodStatements {
  public:
    // The column order of these queries is the one read and read_bill index by, so the two change
    // together. Ignored areas are left out here. Payers hold only a node row's position, so the
    // join fetches their address.
    explicit PastPeriodStatements(SqliteConnection& connection)
        : period_(connection.prepare(
              "SELECT label, total_hundreds_in, total_msgs_in FROM period WHERE id = ?1")),
          areas_(connection.prepare(
              "SELECT name, hundreds_in, msgs_in, hundreds_out, msgs_out FROM area"
              " WHERE period_id = ?1 AND ignored = 0 ORDER BY position")),
          nodes_(connection.prepare(
              "SELECT zone, net, node, point, bytes_percent, msgs_percent FROM node"
              " WHERE period_id = ?1 ORDER BY position")),
          bill_(connection.prepare("SELECT units, decimals FROM bill WHERE period_id = ?1")),
          payers_(connection.prepare(
              "SELECT node.zone, node.net, node.node, node.point, bill_payer.units"
              " FROM bill_payer JOIN node ON node.period_id = bill_payer.period_id"
              " AND node.position = bill_payer.node_position"
              " WHERE bill_payer.period_id = ?1 ORDER BY bill_payer.position")) {}

    PastPeriod read(std::int64_t id) {
        PastPeriod period;
        period_.bind(1, id);
        if (!period_.step()) throw SqliteFailure("a period row went missing while it was read");
        period.label = period_.bytes(0);
        period.total_hundreds_in = period_.count(1);
        period.total_msgs_in = period_.count(2);
        // Reset at once because read_bill, called below, may bind period_ again through
        // period_label.
        period_.reset();
        for (areas_.bind(1, id); areas_.step();) {
            period.areas.push_back({areas_.bytes(0), areas_.count(1), areas_.count(2),
                                    areas_.count(3), areas_.count(4)});
        }
        areas_.reset();
        for (nodes_.bind(1, id); nodes_.step();) {
            period.nodes.push_back({address_at(nodes_, 0), nodes_.real(4), nodes_.real(5)});
        }
        nodes_.reset();
        period.bill = read_bill(id);
        return period;
    }

  private:
    std::optional<PastBill> read_bill(std::int64_t id) {
        bill_.bind(1, id);
        if (!bill_.step()) {
            bill_.reset();
            return std::nullopt;
        }
        const std::int64_t decimals = bill_.integer(1);
        // Checked while still signed: a negative count would turn into a huge one in the cast to
        // unsigned below.
        if (decimals < 0 || decimals > most_bill_decimals) {
            throw SqliteFailure("period " + period_label(id) + " holds a bill of " +
                                std::to_string(decimals) + " decimals");
        }
        PastBill bill{bill_.count(0), static_cast<unsigned>(decimals), {}};
        bill_.reset();
        for (payers_.bind(1, id); payers_.step();) {
            bill.payers.push_back({address_at(payers_, 0), payers_.count(4)});
        }
        payers_.reset();
        return bill;
    }

    std::string period_label(std::int64_t id) {
        period_.bind(1, id);
        // Falls back to the id in digits, so the error message names the period even when its row
        // yields nothing.
        std::string label = period_.step() ? period_.bytes(0) : std::to_string(id);
        period_.reset();
        return label;
    }

    SqliteStatement period_;
    SqliteStatement areas_;
    SqliteStatement nodes_;
    SqliteStatement bill_;
    SqliteStatement payers_;
};

}  // namespace

RecordedTrend read_last_periods(SqliteConnection& connection, std::size_t count) {
    SqliteStatement last =
        connection.prepare("SELECT id, charset FROM period ORDER BY id DESC LIMIT ?1");
    // A count above the signed 64-bit maximum would turn negative in the cast, and SQLite takes a
    // negative LIMIT as no limit.
    last.bind(1, static_cast<std::int64_t>(
                     std::min<std::size_t>(count, std::numeric_limits<std::int64_t>::max())));
    std::vector<std::int64_t> ids;
    RecordedTrend trend;
    while (last.step()) {
        // Rows come newest first, so only the first one, met while ids is still empty, sets the
        // charset. An unknown name falls back to latin1.
        if (ids.empty()) {
            trend.charset = charset_named(last.bytes(1)).value_or(Charset::latin1);
        }
        ids.push_back(last.integer(0));
    }
    // The query needs descending ids to find the last ones; the trend runs oldest first.
    std::ranges::reverse(ids);
    PastPeriodStatements statements(connection);
    for (const std::int64_t id : ids) trend.periods.push_back(statements.read(id));
    return trend;
}

std::optional<PastPeriod> read_period_before(SqliteConnection& connection, std::string_view label) {
    // With ids 1, 2 and 3, the label of 3 gives 2, the label of 1 gives nothing, and an unknown
    // label gives 3, since coalesce then puts the largest 64-bit id in its place.
    SqliteStatement before = connection.prepare(
        "SELECT id FROM period WHERE id < coalesce((SELECT id FROM period WHERE label = ?1),"
        " 9223372036854775807) ORDER BY id DESC LIMIT 1");
    before.bind_text(1, label);
    if (!before.step()) return std::nullopt;
    return PastPeriodStatements(connection).read(before.integer(0));
}

}  // namespace tarnwick
