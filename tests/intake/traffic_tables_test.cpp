#include "intake/traffic_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "colliding_names.hpp"
#include "stat_writer.hpp"
#include "tables_text.hpp"
#include "tool/ascii_case.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::tables_text;

struct NameCase {
    std::string first;
    std::string second;
    bool same_area;
};

class AreaNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(AreaNames, MergeFoldingOnlyAsciiLettersAndKeepTheFirstName) {
    const NameCase& c = GetParam();
    TrafficTables tables;
    TrafficTables::AreaCursor first_cursor = tables.find_or_add_area(c.first);
    AreaEntry& first = first_cursor.entry();
    TrafficTables::AreaCursor second_cursor = tables.find_or_add_area(c.second);
    AreaEntry& second = second_cursor.entry();

    EXPECT_EQ(&first == &second, c.same_area);
    EXPECT_EQ(first.name, c.first);
    std::vector<std::string> names;
    for (const AreaEntry& area : tables.areas()) names.emplace_back(area.name);
    const std::vector<std::string> expected = c.same_area
                                                  ? std::vector<std::string>{c.first}
                                                  : std::vector<std::string>{c.second, c.first};
    EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaNames,
    ::testing::Values(
        NameCase{"NET_DEV", "net_dev", true}, NameCase{"net_dev", "NET_DEV", true},
        NameCase{"Tech.Talk", "tECH.tALK", true},
        // Latin-1 A-umlaut in upper and lower case: not letters a to z.
        NameCase{"\xC4RGER", "\xE4RGER", false}, NameCase{"caf\xC9", "CAF\xC9", true},
        // Bytes 0x20 apart that are not letters must not fold onto each other.
        NameCase{"A@[\\]^", "a`{|}~", false}, NameCase{"ECHO", "ECHO2", false},
        NameCase{"", "", true}, NameCase{"", "A", false},
        NameCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "abcdefghijklmnopqrstuvwxyz0123", true},
        NameCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0124", false}));

struct AddressCase {
    const char* first;
    const char* second;
    bool same_node;
};

// Each case runs in an empty area and in one already past the size at which
// the area's nodes get an index.
class NodeAddresses : public ::testing::TestWithParam<std::tuple<AddressCase, int>> {};

TEST_P(NodeAddresses, MergeOnlyWhenAllFourPartsAreEqual) {
    const auto& [c, earlier_nodes] = GetParam();
    TrafficTables tables;
    TrafficTables::AreaCursor area_cursor = tables.find_or_add_area("AREA");
    AreaEntry& area = area_cursor.entry();
    for (int i = 0; i < earlier_nodes; ++i) {
        area_cursor.find_or_add_node({100, 100, static_cast<std::uint16_t>(i), 0});
    }
    area_cursor.add(address(c.first), 1, 0);
    area_cursor.add(address(c.second), 10, 0);

    const std::size_t expected_nodes =
        static_cast<std::size_t>(earlier_nodes) + (c.same_node ? 1 : 2);
    EXPECT_EQ(area.nodes.size(), expected_nodes);
    EXPECT_EQ(std::ranges::distance(tables.billed_addresses()),
              static_cast<std::ptrdiff_t>(expected_nodes));
    const AreaNode& newest = area.nodes.back();
    EXPECT_EQ(newest.address, address(c.second));
    EXPECT_EQ(tables.traffic(newest).msgs_out, c.same_node ? 11u : 10u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeAddresses,
    ::testing::Combine(::testing::Values(AddressCase{"1:2/3.4", "1:2/3.4", true},
                                         AddressCase{"1:2/3", "1:2/3.1", false},
                                         AddressCase{"1:2/3", "2:2/3", false},
                                         AddressCase{"1:2/3", "1:3/3", false},
                                         AddressCase{"1:2/3", "1:2/4", false},
                                         AddressCase{"0:0/1.0", "0:0/0.1", false},
                                         AddressCase{"65535:0/0", "0:65535/0", false}),
                       ::testing::Values(0, 12, 20)));

// An area of more nodes than 16-bit positions number moves to an index of
// wider ones: every node, old and new, is found again on either side of
// the move, and the move keeps what each had.
TEST(TrafficTables, AnAreaOfMoreNodesThan16BitsNumberFindsEveryNode) {
    TrafficTables tables;
    TrafficTables::AreaCursor area_cursor = tables.find_or_add_area("HUGE");
    const AreaEntry& area = area_cursor.entry();
    const auto node = [](std::uint32_t i) {
        return NodeAddress{1, static_cast<std::uint16_t>(i >> 16), static_cast<std::uint16_t>(i),
                           0};
    };
    constexpr std::uint32_t count = 70000;
    for (std::uint32_t i = 0; i < count; ++i) {
        area_cursor.add(node(i), i, 0);
        // The hint tries the node after the one found last: asking for the
        // first node sends every other lookup through the index.
        ASSERT_EQ(area_cursor.find_or_add_node(node(0)).address, node(0)) << i;
    }
    for (std::uint32_t i = count; i-- > 0;) {
        ASSERT_EQ(area_cursor.find_or_add_node(node(i)).address, node(i));
        area_cursor.find_or_add_node(node(0));
    }
    ASSERT_EQ(area.nodes.size(), count);
    for (std::uint32_t i = 0; i < count; i += 997) {
        EXPECT_EQ(tables.traffic(area.nodes[i]).msgs_out, i) << i;
    }
}

TEST(TrafficTables, EachAddressIsBilledOnceOverAllAreas) {
    TrafficTables tables;
    const NodeAddress node = address("2:250/1.3");
    for (const char* name : {"ONE", "TWO", "THREE"}) {
        TrafficTables::AreaCursor area_cursor = tables.find_or_add_area(name);
        AreaEntry& area = area_cursor.entry();
        area_cursor.find_or_add_node(node);
        EXPECT_EQ(area.nodes.size(), 1u);
    }
    EXPECT_EQ(tables_text(tables),
              "THREE 0/0 t0: 2:250/1.3 0/0\n"
              "TWO 0/0 t0: 2:250/1.3 0/0\n"
              "ONE 0/0 t0: 2:250/1.3 0/0\n"
              "totals: 2:250/1.3");
    EXPECT_EQ(tables.billed_address_position(node), 0u);
    EXPECT_EQ(tables.billed_address_position(address("2:250/1")), std::nullopt);
}

// Enough names with small letters to fill several of the arena's blocks: each
// keeps the bytes first read, after its source is gone and more areas came.
TEST(TrafficTables, AreaNamesInSmallLettersOutliveTheirSourceAndNeverMove) {
    TrafficTables tables;
    std::vector<std::string_view> stored;
    std::vector<std::string> originals;
    for (std::size_t i = 0; i < 20000; ++i) {
        std::string name = "area." + std::to_string(i) + std::string(i % 16, 'x');
        stored.push_back(tables.find_or_add_area(name).entry().name);
        originals.push_back(name);
        name.assign(name.size(), '#');  // the source goes; the copy stays
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        ASSERT_EQ(stored[i], originals[i]) << i;
        ASSERT_EQ(tables.find_or_add_area(originals[i]).entry().name.data(), stored[i].data());
    }
}

TEST(TrafficTables, EveryListIsNewestFirstByFirstCreation) {
    TrafficTables tables;
    TrafficTables::AreaCursor a_cursor = tables.find_or_add_area("A");
    a_cursor.find_or_add_node(address("1:1/1"));
    a_cursor.find_or_add_node(address("1:1/2"));
    TrafficTables::AreaCursor b_cursor = tables.find_or_add_area("B");
    b_cursor.find_or_add_node(address("1:1/3"));
    b_cursor.find_or_add_node(address("1:1/1"));
    tables.find_or_add_area("a");
    a_cursor.find_or_add_node(address("1:1/1"));
    tables.find_or_add_area("C");

    EXPECT_EQ(tables_text(tables),
              "C 0/0 t0:\n"
              "B 0/0 t0: 1:1/1 0/0, 1:1/3 0/0\n"
              "A 0/0 t0: 1:1/2 0/0, 1:1/1 0/0\n"
              "totals: 1:1/3 1:1/2 1:1/1");
}

// A report keeps its own figures per node in an array beside billed_addresses():
// position i is the i-th BilledAddress created, the last one walked first.
TEST(TrafficTables, NodeTotalPositionsFollowCreation) {
    TrafficTables tables;
    TrafficTables::AreaCursor a_cursor = tables.find_or_add_area("A");
    a_cursor.find_or_add_node(address("1:1/1"));
    a_cursor.find_or_add_node(address("1:1/2"));
    TrafficTables::AreaCursor b_cursor = tables.find_or_add_area("B");
    b_cursor.find_or_add_node(address("1:1/2"));
    b_cursor.find_or_add_node(address("1:1/3"));

    EXPECT_EQ(tables.billed_address_position(address("1:1/1")), 0u);
    EXPECT_EQ(tables.billed_address_position(address("1:1/2")), 1u);
    EXPECT_EQ(tables.billed_address_position(address("1:1/3")), 2u);
    EXPECT_EQ(tables.billed_address_position(address("1:1/3.1")), std::nullopt);
    std::size_t walked = 3;
    for (const BilledAddress& total : tables.billed_addresses()) {
        EXPECT_EQ(tables.billed_address_position(total.address), --walked);
    }
    // Each area node carries the position of its address's BilledAddress.
    for (const AreaEntry& area : tables.areas()) {
        for (const AreaNode& node : area.nodes) {
            EXPECT_EQ(tables.billed_address_position(node.address), node.node_total)
                << format_address(node.address);
        }
    }
}

struct CountCase {
    const char* name;
    NodeTraffic first;   ///< added to a new node
    NodeTraffic second;  ///< added after it
    NodeTraffic sum;
    bool held;  ///< the second addition passed the largest 64-bit value
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class NodeCounts : public ::testing::TestWithParam<CountCase> {};

constexpr std::uint64_t most_32 = UINT32_MAX;
constexpr std::uint64_t most_64 = UINT64_MAX;

// A record keeps its counts in 32 bits until either reaches the largest
// 32-bit value, then in a side table: the sums are exact on both sides of
// that boundary and held only past 64 bits. A second node, added to
// between the two, keeps its own counts whichever way each went.
TEST_P(NodeCounts, AreExactAcrossThe32BitBoundary) {
    const CountCase& c = GetParam();
    TrafficTables tables;
    TrafficTables::AreaCursor area_cursor = tables.find_or_add_area("AREA");
    AreaEntry& area = area_cursor.entry();
    EXPECT_FALSE(area_cursor.add(address("1:1/1"), c.first.msgs_out, c.first.bytes_out));
    EXPECT_FALSE(area_cursor.add(address("1:1/2"), c.second.msgs_out, c.first.bytes_out));
    EXPECT_EQ(area_cursor.add(address("1:1/1"), c.second.msgs_out, c.second.bytes_out), c.held);

    EXPECT_EQ(tables.traffic(area.nodes[0]).msgs_out, c.sum.msgs_out);
    EXPECT_EQ(tables.traffic(area.nodes[0]).bytes_out, c.sum.bytes_out);
    EXPECT_EQ(tables.traffic(area.nodes[1]).msgs_out, c.second.msgs_out);
    EXPECT_EQ(tables.traffic(area.nodes[1]).bytes_out, c.first.bytes_out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeCounts,
    ::testing::Values(
        CountCase{"BelowThe32BitMaximum", {most_32 - 3, 7}, {1, 1}, {most_32 - 2, 8}, false},
        CountCase{
            "JustBelowIt", {most_32 - 2, most_32 - 2}, {1, 1}, {most_32 - 1, most_32 - 1}, false},
        CountCase{"MessagesReachIt", {most_32 - 1, 5}, {1, 0}, {most_32, 5}, false},
        CountCase{"BytesReachIt", {5, most_32 - 1}, {0, 1}, {5, most_32}, false},
        CountCase{"MessagesPassIt", {most_32, 1}, {most_32, 2}, {2 * most_32, 3}, false},
        CountCase{"BytesPassIt", {1, most_32}, {2, 1}, {3, most_32 + 1}, false},
        CountCase{"OneAdditionPastIt",
                  {0, 0},
                  {most_32 + 1, most_32 + 2},
                  {most_32 + 1, most_32 + 2},
                  false},
        CountCase{"ReachThe64BitMaximum",
                  {most_32, most_32},
                  {most_64 - most_32, 1},
                  {most_64, most_32 + 1},
                  false},
        CountCase{"MessagesPassThe64BitMaximum", {most_64, 3}, {1, 4}, {most_64, 7}, true},
        CountCase{"BytesPassThe64BitMaximum", {3, most_64 - 1}, {4, 2}, {7, most_64}, true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Once spilled, a record's counts keep growing in the side table, whatever
// the size of what is added next.
TEST(NodeCounts, KeepGrowingOnceSpilled) {
    TrafficTables tables;
    TrafficTables::AreaCursor area_cursor = tables.find_or_add_area("AREA");
    AreaEntry& area = area_cursor.entry();
    for (const std::uint64_t msgs : {most_32, std::uint64_t{1}, std::uint64_t{2}, most_32}) {
        area_cursor.add(address("1:1/1"), msgs, msgs / 2);
    }
    EXPECT_EQ(tables.traffic(area.nodes[0]).msgs_out, 2 * most_32 + 3);
    EXPECT_EQ(tables.traffic(area.nodes[0]).bytes_out, 2 * (most_32 / 2) + 1);
}

// The reader asks for the nodes of the area it found last; anyone else may
// ask for any area's, small or indexed, and gets the same records.
TEST(TrafficTables, NodesOfAnyAreaNotOnlyTheOneFoundLast) {
    TrafficTables tables;
    TrafficTables::AreaCursor small_cursor = tables.find_or_add_area("SMALL");
    AreaEntry& small = small_cursor.entry();
    TrafficTables::AreaCursor large_cursor = tables.find_or_add_area("LARGE");
    AreaEntry& large = large_cursor.entry();
    for (std::uint16_t i = 0; i < 20; ++i) large_cursor.find_or_add_node({1, 1, i, 0});
    tables.find_or_add_area("OTHER");
    for (std::uint16_t i = 20; i-- > 0;) {
        large_cursor.add({1, 1, i, 0}, i, 0);
        small_cursor.add({1, 1, static_cast<std::uint16_t>(i % 3), 0}, 1, 0);
    }
    EXPECT_EQ(large.nodes.size(), 20u);
    EXPECT_EQ(tables.traffic(large.nodes[7]).msgs_out, 7u);
    ASSERT_EQ(small.nodes.size(), 3u);
    EXPECT_EQ(small.nodes[0].address, (NodeAddress{1, 1, 1, 0}));
    EXPECT_EQ(tables.traffic(small.nodes[0]).msgs_out, 7u);
    EXPECT_EQ(std::ranges::distance(tables.billed_addresses()), 20);
}

// Names that libstdc++'s std::hash cannot tell apart, as a hostile file may
// hold them: each is an area of its own, found again in any letter case.
#if defined(__GLIBCXX__) && SIZE_MAX == UINT64_MAX
constexpr bool libstdcxx_64_bit = true;
#else
constexpr bool libstdcxx_64_bit = false;
#endif

TEST(TrafficTables, AreaNamesMadeToCollideUnderStdHashStayApart) {
    const std::vector<std::string> names = testing::names_colliding_under_std_hash(2000);
    // The names are made for libstdc++'s 64-bit hash, which reads the bytes
    // in the machine's own order: they collide on little-endian machines.
    if constexpr (libstdcxx_64_bit && std::endian::native == std::endian::little) {
        const std::size_t collision = std::hash<std::string_view>{}(names.front());
        for (const std::string& name : names) {
            ASSERT_EQ(std::hash<std::string_view>{}(name), collision) << name;
        }
    }
    TrafficTables tables;
    std::vector<const AreaEntry*> entries;
    for (const std::string& name : names) entries.push_back(&tables.find_or_add_area(name).entry());
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string lower = names[i];
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        ASSERT_EQ(&tables.find_or_add_area(lower).entry(), entries[i]) << names[i];
        ASSERT_EQ(entries[i]->name, names[i]);
    }
    EXPECT_EQ(std::ranges::distance(tables.areas()), 2000);
}

// The tables as Tarnwick's lists are defined: linear walks from the head.
// The real tables must agree with it whatever order areas and nodes come in.
class ListModel {
  public:
    std::size_t find_or_add_area(const std::string& name) {
        for (std::size_t i = areas_.size(); i-- > 0;) {
            if (equal_ignoring_ascii_case(areas_[i].name, name)) return i;
        }
        areas_.push_back({name, {}});
        return areas_.size() - 1;
    }

    void add(std::size_t area, const NodeAddress& node, std::uint64_t msgs) {
        auto& nodes = areas_[area].nodes;
        const auto found =
            std::ranges::find_if(nodes, [&](const auto& n) { return n.first == node; });
        if (found != nodes.end()) {
            found->second += msgs;
        } else {
            nodes.emplace_back(node, msgs);
        }
        if (std::ranges::find(totals_, node) == totals_.end()) totals_.push_back(node);
    }

    std::string text() const {
        std::string text;
        for (auto area = areas_.rbegin(); area != areas_.rend(); ++area) {
            text += area->name + " 0/0 t0:";
            const char* separator = " ";
            for (auto node = area->nodes.rbegin(); node != area->nodes.rend(); ++node) {
                text += separator + format_address(node->first) + " " +
                        std::to_string(node->second) + "/0";
                separator = ", ";
            }
            text += "\n";
        }
        text += "totals:";
        for (auto node = totals_.rbegin(); node != totals_.rend(); ++node) {
            text += " " + format_address(*node);
        }
        return text;
    }

  private:
    struct Area {
        std::string name;
        std::vector<std::pair<NodeAddress, std::uint64_t>> nodes;
    };
    std::vector<Area> areas_;
    std::vector<NodeAddress> totals_;
};

std::string random_case(std::string name, std::mt19937& random) {
    for (char& c : name) {
        if (random() % 2 != 0) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

// Day after day the same areas and nodes come back: sometimes in the same
// order, sometimes reversed or shuffled, with nodes dropped and new areas
// mixed in, names in another letter case, areas of up to 20 nodes.
TEST(TrafficTables, LookupsAgreeWithPlainListsWhateverTheOrder) {
    std::mt19937 random(20261216);
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("AREA." + std::to_string(i * 7919 % 1000));
    std::vector<NodeAddress> pool;
    for (std::uint16_t i = 1; i <= 30; ++i)
        pool.push_back({1, 2, static_cast<std::uint16_t>(i % 12), i});

    TrafficTables tables;
    ListModel model;
    std::vector<const AreaEntry*> entry_of_model_area;
    std::vector<std::size_t> area_order(25);
    std::iota(area_order.begin(), area_order.end(), 0);
    std::uint64_t msgs = 1;
    for (int day = 0; day < 8; ++day) {
        if (day == 2) std::ranges::reverse(area_order);
        if (day >= 3 && day != 4) std::ranges::shuffle(area_order, random);
        if (day >= 5) area_order.push_back(static_cast<std::size_t>(20 + day));
        for (std::size_t which : area_order) {
            const std::string name = random_case(names[which], random);
            const std::size_t model_area = model.find_or_add_area(name);
            TrafficTables::AreaCursor area_cursor = tables.find_or_add_area(name);
            AreaEntry& area = area_cursor.entry();
            if (model_area == entry_of_model_area.size()) entry_of_model_area.push_back(&area);
            ASSERT_EQ(&area, entry_of_model_area[model_area]) << "day " << day << ", " << name;

            const std::size_t node_count = which % 21;
            std::vector<NodeAddress> nodes(
                pool.begin() + static_cast<std::ptrdiff_t>(which % 10),
                pool.begin() + static_cast<std::ptrdiff_t>(which % 10 + node_count));
            if (day >= 3) std::ranges::shuffle(nodes, random);
            if (day >= 6 && !nodes.empty()) nodes.pop_back();
            for (const NodeAddress& node : nodes) {
                ASSERT_EQ(area_cursor.find_or_add_node(node).address, node);
                area_cursor.add(node, msgs, 0);
                model.add(model_area, node, msgs++);
            }
        }
        ASSERT_EQ(tables_text(tables), model.text()) << "after day " << day;
    }
}

}  // namespace
}  // namespace tarnwick
