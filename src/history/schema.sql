-- The history of a hub: a row of `period` for each period recorded (a week,
-- by default), and in the other tables what that period's report was made
-- from, each row naming its period. PRAGMA user_version is the schema's
-- version: Tarnwick creates this whole in a new file, and takes an older
-- version forward step by step before it writes.
--
-- Counts are Tarnwick's unsigned 64-bit sums, stored as the signed integer
-- of the same 64 bits: only a sum held at the maximum passes 2^63 - 1 and
-- reads as negative here. Bytes are counted in hundreds, as the statistics
-- files count them. A position is an order, from 0; areas and nodes are
-- kept in the order first read, which the report walks newest first.
-- Addresses are kept as their four parts, each 0 to 65535.

CREATE TABLE period (
    id INTEGER PRIMARY KEY,           -- the order first recorded; --replace keeps it
    label TEXT NOT NULL UNIQUE,       -- '2026-W51', or --period's
    recorded_at TEXT NOT NULL,        -- UTC, '2026-12-21T06:00:03Z'
    version TEXT NOT NULL,            -- of the Tarnwick that recorded it
    newest_stat_file_time INTEGER,    -- Unix seconds; NULL when no file was opened
    config_name BLOB NOT NULL,
    mark_passthru INTEGER NOT NULL,   -- the report's options: the /f switch,
    charset TEXT NOT NULL,            -- --charset,
    title TEXT NOT NULL,              -- --title ('' for none)
    added_node_zone INTEGER,          -- addnode; NULL for none
    added_node_net INTEGER,
    added_node_node INTEGER,
    added_node_point INTEGER,
    total_hundreds_in INTEGER NOT NULL,  -- the inbound totals every share is taken of
    total_msgs_in INTEGER NOT NULL
) STRICT;

-- The statistics files the configuration named, in the order read.
CREATE TABLE stat_file (
    period_id INTEGER NOT NULL REFERENCES period (id),
    position INTEGER NOT NULL,
    name BLOB NOT NULL,
    opened INTEGER NOT NULL,
    read_whole INTEGER NOT NULL,
    stopped_at INTEGER NOT NULL,      -- the byte where reading stopped, when not read whole
    problem TEXT NOT NULL,            -- what stopped it, as --check says it; '' for none
    -- What stopped it, in Tarnwick's terms; NULL when nothing did. The kind:
    -- 0 the file ended inside a piece, 1 a record claims more bytes than are
    -- left, 2 a read error, 3 the file changed while it was read.
    damage_kind INTEGER,
    damage_piece INTEGER,             -- 0 record header, 1 area header, 2 node record, 3 record body
    damage_got INTEGER,               -- the piece's bytes that were there
    damage_wanted INTEGER,            -- the bytes the piece has, or claims
    damage_node_number INTEGER,       -- a node record's place in its block, from 1
    damage_node_count INTEGER,        -- the node records the block announced
    damage_record_type INTEGER,
    damage_error INTEGER,             -- a read error's system error number
    change_kind INTEGER,              -- a changed file: 0 resized, 1 rewritten, 2 replaced
    change_size_then INTEGER,
    change_size_now INTEGER,
    PRIMARY KEY (period_id, position)
) STRICT, WITHOUT ROWID;

-- ignorenode, ignorearea and hubarea as the configuration wrote them, and
-- whether each matched what was read.
CREATE TABLE filter (
    period_id INTEGER NOT NULL REFERENCES period (id),
    position INTEGER NOT NULL,
    keyword TEXT NOT NULL,            -- 'ignorenode', 'ignorearea' or 'hubarea'
    text BLOB NOT NULL,
    line INTEGER NOT NULL,
    matched INTEGER NOT NULL,
    PRIMARY KEY (period_id, position)
) STRICT, WITHOUT ROWID;

-- Each area read, merged over every block, ignored ones too.
CREATE TABLE area (
    period_id INTEGER NOT NULL REFERENCES period (id),
    position INTEGER NOT NULL,
    name BLOB NOT NULL,               -- the bytes first read
    area_type INTEGER NOT NULL,       -- of the block read last; 1 is pass-through
    ignored INTEGER NOT NULL,         -- ignorearea: left out of the report
    hub INTEGER NOT NULL,             -- hubarea: keeps the counts of ignored nodes
    hundreds_in INTEGER NOT NULL,
    msgs_in INTEGER NOT NULL,
    hundreds_out INTEGER NOT NULL,    -- summed over its nodes
    msgs_out INTEGER NOT NULL,
    PRIMARY KEY (period_id, position)
) STRICT, WITHOUT ROWID;

-- Each node met in any area, a row of NODE TOTALS: its cost shares summed
-- over the report's node tables, unrounded, as the report printed them
-- rounded, and what it received in the report's areas.
CREATE TABLE node (
    period_id INTEGER NOT NULL REFERENCES period (id),
    position INTEGER NOT NULL,
    zone INTEGER NOT NULL,
    net INTEGER NOT NULL,
    node INTEGER NOT NULL,
    point INTEGER NOT NULL,
    bytes_percent REAL NOT NULL,      -- %Bytes
    msgs_percent REAL NOT NULL,       -- % Msgs
    hundreds_out INTEGER NOT NULL,
    msgs_out INTEGER NOT NULL,
    PRIMARY KEY (period_id, position)
) STRICT, WITHOUT ROWID;

-- What each node of an area received.
CREATE TABLE area_node (
    period_id INTEGER NOT NULL REFERENCES period (id),
    area_position INTEGER NOT NULL,
    position INTEGER NOT NULL,        -- among the area's nodes
    node_position INTEGER NOT NULL,   -- its row of `node`
    hundreds_out INTEGER NOT NULL,
    msgs_out INTEGER NOT NULL,
    PRIMARY KEY (period_id, area_position, position)
) STRICT, WITHOUT ROWID;

-- The bill, when --bill asked for one: the amount in units of its last
-- decimal, the split and the nodes left out of it.
CREATE TABLE bill (
    period_id INTEGER PRIMARY KEY REFERENCES period (id),
    units INTEGER NOT NULL,
    decimals INTEGER NOT NULL,
    split_by TEXT NOT NULL            -- 'bytes' or 'msgs'
) STRICT;

CREATE TABLE bill_exclusion (
    period_id INTEGER NOT NULL REFERENCES period (id),
    position INTEGER NOT NULL,        -- as given
    zone INTEGER NOT NULL,
    net INTEGER NOT NULL,
    node INTEGER NOT NULL,
    point INTEGER NOT NULL,
    PRIMARY KEY (period_id, position)
) STRICT, WITHOUT ROWID;

-- Each payer's part, in the bill's order.
CREATE TABLE bill_payer (
    period_id INTEGER NOT NULL REFERENCES period (id),
    position INTEGER NOT NULL,
    node_position INTEGER NOT NULL,   -- its row of `node`
    percent_hundredths INTEGER NOT NULL,  -- % Bill, 1234 for 12.34%
    units INTEGER NOT NULL,
    PRIMARY KEY (period_id, position)
) STRICT, WITHOUT ROWID;

-- The packet the period's report was posted in, and its messages.
CREATE TABLE packet (
    period_id INTEGER PRIMARY KEY REFERENCES period (id),
    name TEXT NOT NULL,               -- as the console named it, folder and file
    written_at TEXT NOT NULL          -- UTC, as recorded_at
) STRICT;

CREATE TABLE packet_message (
    period_id INTEGER NOT NULL REFERENCES period (id),
    position INTEGER NOT NULL,
    kind TEXT NOT NULL,               -- 'echomail' or 'netmail'
    msgid TEXT NOT NULL,              -- '2:250/100 1a2b3c4d'
    to_zone INTEGER,                  -- a netmail's payer; NULL for echomail
    to_net INTEGER,
    to_node INTEGER,
    to_point INTEGER,
    PRIMARY KEY (period_id, position)
) STRICT, WITHOUT ROWID;
