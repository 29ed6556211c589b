#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "format/node_address.hpp"
#include "format/record_walker.hpp"
#include "format/stat_records.hpp"
#include "intake/area_entry.hpp"
#include "intake/area_node.hpp"
#include "intake/billed_address.hpp"
#include "intake/chunked_slots.hpp"
#include "intake/count_overflows.hpp"
#include "intake/dense_index.hpp"
#include "intake/folded_name.hpp"
#include "intake/newest_first.hpp"
#include "intake/node_counters.hpp"
#include "intake/position_index.hpp"
#include "tool/assert.hpp"
#include "tool/keyed_hash.hpp"
#include "tool/large_blocks.hpp"

namespace tarnwick {

/// The merged statistics: areas by name, their nodes by address, and one
/// BilledAddress per address met in any area. Records are never removed; every
/// list is walked newest first, which is the order of the report. The
/// records hold traffic only; what finds them fast is kept here, beside them.
class TrafficTables {
  public:
    /// Tables whose hashes are keyed by a random key of this run.
    TrafficTables() : TrafficTables(HashKey::random()) {}
    /// Tables hashed under `key`: a fuzz target that must run the same way
    /// every time gives a fixed one.
    explicit TrafficTables(const HashKey& key)
        : keyed_hash_(key), node_hash_multiplier_(keyed_hash_(std::uint64_t{0}) | 1) {}
    TrafficTables(const TrafficTables&) = delete;
    TrafficTables& operator=(const TrafficTables&) = delete;

    class AreaCursor;

    /// The area of this name (ASCII letters compared without regard to case),
    /// new or old, and the way to its nodes. A name has at most 30
    /// characters, as a file's name field. After a throw (a failed
    /// allocation) the tables are as they were; so for the nodes.
    AreaCursor find_or_add_area(std::string_view name);

    /// Adds the NODE TOTALS row of `address` unless there is one, before any
    /// area names it: tables rebuilt from a record get their rows in the
    /// order first read, which the areas alone do not give.
    void add_billed_address(const NodeAddress& address);

    /// The counts of `node`, a node of these tables.
    NodeTraffic traffic(const AreaNode& node) const {
        const NodeCounters& counters = node.counters;
        return counters.spilled() ? spills_[counters.spill_position()] : counters.in_place();
    }

    /// Where the BilledAddress of an address stands in creation order (0 for the
    /// first one created), or nothing: lets a caller keep figures of its own
    /// per node in an array beside billed_addresses().
    std::optional<std::size_t> billed_address_position(const NodeAddress& address) const;

    /// Marks a figure of these tables as held at the maximum: the run says so.
    void note_overflow(const CountOverflow& overflow) { overflows_.note(overflow); }
    const std::vector<CountOverflow>& overflows() const { return overflows_.list(); }

    /// Notes that a node record of an ignored node was met, whether or not
    /// its counts were kept: an ignorenode entry no record matches is a typo.
    void note_ignored_node(const NodeAddress& address) {
        ignored_nodes_met_.insert(address_key(address));
    }
    bool ignored_node_met(const NodeAddress& address) const {
        return ignored_nodes_met_.contains(address_key(address));
    }

    auto areas() { return NewestFirstOf<decltype(areas_), &AreaSlot::entry>(areas_); }
    auto areas() const { return NewestFirstOf<const decltype(areas_), &AreaSlot::entry>(areas_); }
    auto billed_addresses() { return NewestFirst(billed_addresses_); }
    auto billed_addresses() const { return NewestFirst(billed_addresses_); }

  private:
    static constexpr std::uint32_t no_area = UINT32_MAX;
    static constexpr std::uint32_t no_node = UINT32_MAX;
    static constexpr std::uint32_t no_node_index = UINT32_MAX;
    /// Marks a node index of wide_node_indexes_ rather than node_indexes_.
    static constexpr std::uint32_t wide_node_index = 0x8000'0000;
    // Below this many nodes an area is searched directly; above it, by its index.
    static constexpr std::size_t linear_node_limit = 16;

    // How an area's records are found. Statistics files list areas and nodes
    // in the same order day after day, so the area that followed last time,
    // and the node that followed the last one, are tried before any index.
    // There is one per area, so it is kept small (positions, not pointers;
    // the node hint is kept once, for the area found last); the folded name stays
    // here all the same, so that an area met out of order costs one cache
    // miss to confirm rather than one for the entry and one for its name.
    struct AreaLookup {
        FoldedName key;  ///< the area's name folded: what lookups compare
        /// The index of the area's nodes in node_indexes_ (or, with
        /// wide_node_index, in wide_node_indexes_), once it has more than a
        /// few: most areas never need one.
        std::uint32_t node_index = no_node_index;
        std::uint32_t successor = no_area;  ///< the area found after this one last time
    };

    // An area's lookup aids beside its record: both are made, walked and, at
    // the end, freed together, which is much faster than apart.
    struct AreaSlot {
        AreaEntry entry;
        AreaLookup lookup;
    };
    // A hub may carry 200,000 areas: each byte of a slot is 200 KB of them.
    static_assert(sizeof(AreaSlot) <= 96, "an area slot outgrew 96 bytes");

    // All four parts compared at once: an address is 8 bytes without padding.
    static bool same_bits(const NodeAddress& a, const NodeAddress& b) {
        static_assert(sizeof(NodeAddress) == sizeof(std::uint64_t));
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }

    std::string_view stored_name(const FoldedName& key, std::string_view name);
    std::uint32_t lookup_area(const FoldedName& key, std::string_view name, std::uint32_t expected);
    void prefetch_for_search(const AreaEntry& area, const AreaLookup& lookup) const;
    std::uint32_t lookup_area_node(AreaEntry& area, AreaLookup& lookup, NodeAddress address);

    // The position of the area's node of this address, or no_node. Inline:
    // every record out of its usual order asks here.
    std::uint32_t find_area_node(const AreaEntry& area, const AreaLookup& lookup,
                                 NodeAddress address) const {
        const NodeRecords& nodes = area.nodes;
        const auto matches = [&](std::uint32_t i) { return same_bits(nodes[i].address, address); };
        if (nodes.size() <= linear_node_limit) {
            for (std::uint32_t i = 0; i < nodes.size(); ++i) {
                if (matches(i)) return i;
            }
            return no_node;
        }
        const std::uint64_t hash = node_hash(address);
        if ((lookup.node_index & wide_node_index) == 0) {
            return node_indexes_[lookup.node_index].find(hash, matches);
        }
        return wide_node_indexes_[lookup.node_index & ~wide_node_index].find(hash, matches);
    }

    std::uint32_t add_area_node(AreaEntry& area, AreaLookup& lookup, NodeAddress address);
    template <typename Use>
    void use_node_index(const AreaLookup& lookup, Use use);
    void make_node_index_room(const AreaEntry& area, AreaLookup& lookup, std::size_t count);
    void widen_node_index(const AreaEntry& area, AreaLookup& lookup, std::size_t count);
    void index_new_node(const AreaEntry& area, AreaLookup& lookup);
    std::uint32_t find_billed_address_position(const NodeAddress& address) const;
    void expect_nodes(AreaSlot& slot, std::size_t count);

    // Holds each count at the largest 64-bit value rather than wrapping; true
    // when either was held. Nearly always adds in place.
    bool add_traffic(AreaNode& node, std::uint64_t msgs, std::uint64_t hundreds) {
        if (node.counters.add_in_place(msgs, hundreds)) return false;
        return add_spilled(node, msgs, hundreds);
    }
    bool add_spilled(AreaNode& node, std::uint64_t msgs, std::uint64_t hundreds);

    // Area names come from the files too: hashed under a key of this run.
    std::uint64_t area_hash(const FoldedName& key) const { return keyed_hash_(key.view()); }

    // A statistics file chooses its addresses: with a fixed hash it could
    // pile every node into one probe run and make each lookup a long walk.
    // An address is one 64-bit word, and that word times an odd multiplier
    // drawn per run is a universal hash: any two given addresses share a
    // slot only about as often as two random slots would, over the
    // multipliers a run may draw, and a file cannot know which one it got.
    // That costs one multiplication, where the keyed hash of the names would
    // be asked for most node records that come out of their usual order.
    // The address's 8 bytes as they lie in memory make the key: one load,
    // and as one to one as address_key().
    std::uint64_t node_hash(const NodeAddress& address) const {
        return std::bit_cast<std::uint64_t>(address) * node_hash_multiplier_;
    }

    KeyedHash keyed_hash_;
    std::uint64_t node_hash_multiplier_;  ///< odd, drawn from the key
    // The areas, their node records and the names that differ from their
    // folded key live as long as the tables: they come
    // from a few large blocks, freed at once at the end, rather than one heap
    // block per area, each with its header and each freed on its own.
    // Declared first, freed last; every call that adds node records is given
    // it. Its large blocks come in huge pages where the system has them, so
    // that a hub of many areas does not spend its time faulting in small pages.
    LargeBlockResource large_blocks_;
    std::pmr::monotonic_buffer_resource arena_{&large_blocks_};
    // Creation order; references stay valid. 128 slots (12 KiB) a chunk.
    ChunkedSlots<AreaSlot, 7> areas_{&arena_};
    PositionIndex area_index_;           // of areas_, by key
    AreaLookup* last_lookup_ = nullptr;  // of the area found last
    // The node indexes of the areas that have one, on the heap: they double
    // as they grow, and an arena would keep every outgrown table. Positions
    // in 16 bits keep an index to a few cache lines, which an area met out
    // of its usual order loads whole; an area of more nodes than 16 bits
    // can number moves to an index of 32-bit positions.
    using NodeIndex = DenseIndex<std::uint16_t>;
    using WideNodeIndex = DenseIndex<std::uint32_t>;
    std::vector<NodeIndex> node_indexes_;
    std::vector<WideNodeIndex> wide_node_indexes_;

    std::vector<NodeTraffic> spills_;  // the counts that outgrew their node record

    // A vector, not a deque: every new area node looks its address up here,
    // and a vector's element is one add away. Its records are few, one per
    // distinct address, so the copy a doubling holds for a moment is small.
    std::vector<BilledAddress> billed_addresses_;
    // Of billed_addresses_, by address. The node hash is one to one (a product
    // with an odd multiplier), so a slot's whole hash confirms a hit without
    // a read of the record: each new area node asks here.
    HashPositionIndex billed_address_index_;
    CountOverflows overflows_;
    // Addresses come from files anyone may write: hashed under the run's key.
    struct AddressKeyHash {
        KeyedHash keyed;
        std::size_t operator()(std::uint64_t key) const { return keyed(key); }
    };
    std::unordered_set<std::uint64_t, AddressKeyHash> ignored_nodes_met_{0, {keyed_hash_}};
};

/// An area of the tables and the way to its nodes: find_or_add_area() gives
/// one, and add() is the path of every node record. Valid as long as the
/// tables. Statistics files list an area's nodes in the same order day after
/// day, so the node after the one found last is tried before any search.
class TrafficTables::AreaCursor {
  public:
    AreaEntry& entry() const { return slot_->entry; }

    /// Makes room in a new area for `count` node records that have been read.
    void expect_nodes(std::size_t count) {
        if (slot_->entry.nodes.empty()) tables_->expect_nodes(*slot_, count);
    }

    /// The node of this address, new or old; also makes sure a BilledAddress
    /// exists for it. The reference is valid until the next call that adds.
    AreaNode& find_or_add_node(const NodeAddress& address) {
        NodeRecords& nodes = slot_->entry.nodes;
        // Compared as pointers, the end needs no division by a node's size.
        AreaNode* const hinted = nodes.data() + node_hint_;
        if (hinted != nodes.data() + nodes.size() && same_bits(hinted->address, address)) {
            ++node_hint_;
            return *hinted;
        }
        const std::uint32_t index = tables_->lookup_area_node(slot_->entry, slot_->lookup, address);
        node_hint_ = index + 1;
        return nodes[index];
    }

    /// Adds to the counts of this address's node, holding each at the largest
    /// 64-bit value rather than wrapping; true when either was held. After a
    /// throw (a failed allocation) the tables are as they were.
    bool add(const NodeAddress& address, std::uint64_t msgs, std::uint64_t hundreds) {
        return tables_->add_traffic(find_or_add_node(address), msgs, hundreds);
    }

    /// Adds each record of `run` whose address `kept` accepts, as add() would
    /// (bytes in hundreds, the rest dropped), and calls `held` with the
    /// address of each whose counts were held. After a throw the records
    /// before the one that failed are added, and nothing of that one.
    ///
    /// The loop of every node record a run reads: the hinted node and the
    /// end of the area's nodes stay in registers, so that a record in the
    /// usual order costs one compare of its address and the adds.
    template <typename Kept, typename Held>
    void add_records(const NodeRecordRun& run, Kept kept, Held held) {
        NodeRecords& nodes = slot_->entry.nodes;
        const std::uint8_t* record = run.bytes.data();
        const std::uint8_t* const last = record + run.size() * StatNodeRecord::size;
        AreaNode* hinted = nodes.data() + node_hint_;
        AreaNode* end = nodes.data() + nodes.size();
        for (; record != last; record += StatNodeRecord::size) {
            const StatNodeRecord read = decode_node_record(record);
            if (!kept(read.address)) continue;
            AreaNode* node = hinted;
            if (node == end || !same_bits(node->address, read.address)) [[unlikely]] {
                std::uint32_t index =
                    tables_->find_area_node(slot_->entry, slot_->lookup, read.address);
                // A new node may move them all: their place is taken after.
                if (index == no_node)
                    index = tables_->add_area_node(slot_->entry, slot_->lookup, read.address);
                node = nodes.data() + index;
                end = nodes.data() + nodes.size();
            }
            hinted = node + 1;
            const std::uint32_t hundreds = read.bytes_out / 100;
            if (!node->counters.add_in_place(read.msgs_out, hundreds) &&
                tables_->add_spilled(*node, read.msgs_out, hundreds)) {
                held(read.address);
            }
        }
        node_hint_ = static_cast<std::uint32_t>(hinted - nodes.data());
    }

  private:
    friend class TrafficTables;
    AreaCursor(TrafficTables& tables, AreaSlot& slot) : tables_(&tables), slot_(&slot) {}

    TrafficTables* tables_;
    AreaSlot* slot_;
    std::uint32_t node_hint_ = 0;  ///< after the node found last; at most the node count
};

}  // namespace tarnwick
