// A failed allocation leaves the traffic tables as they were, so that
// whatever comes after the caught std::bad_alloc finds them whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "intake/traffic_tables.hpp"
#include "stat_writer.hpp"
#include "tables_text.hpp"

namespace {

// How many allocations succeed before one throws; negative: none throws.
// Process-wide by nature, as the allocator it stands in for.
long allocations_before_failure = -1;

}  // namespace

// The replacement pair hands out malloc's memory; GCC, seeing free() inlined
// where a new-expression's pointer ends, would take that for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (allocations_before_failure == 0) {
        allocations_before_failure = -1;
        throw std::bad_alloc();
    }
    if (allocations_before_failure > 0) --allocations_before_failure;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

// The library's temporary buffers (std::stable_sort's) come from the nothrow
// form and go back through the plain delete above: both must be malloc's, or
// AddressSanitizer, whose own nothrow form would serve otherwise, reports a
// mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace tarnwick {
namespace {

using testing::tables_text;

// Runs `change` with its allocations failing at the first, the second, and
// so on, until it runs through. True when a failure was caught.
bool failed_at(long allocation, const std::function<void()>& change) {
    allocations_before_failure = allocation;
    try {
        change();
    } catch (const std::bad_alloc&) {
        return true;
    }
    allocations_before_failure = -1;
    return false;
}

// Tables with `count` nodes in area A, each with its NodeTotal, then area B
// with node 1:1/`count`, and `count` more areas.
void fill(TrafficTables& tables, std::uint16_t count) {
    for (std::uint16_t i = 0; i < count; ++i) {
        tables.find_or_add_area("A").add({1, 1, i, 0}, 1, 0);
    }
    tables.find_or_add_area("A");
    tables.find_or_add_area("B").find_or_add_node({1, 1, count, 0});
    for (std::uint16_t i = 0; i < count; ++i) tables.find_or_add_area("AREA." + std::to_string(i));
}

// Every node of area A once more, so that a node that a failure left out of
// an index would be added again.
void touch_every_node(TrafficTables& tables, std::uint16_t count) {
    TrafficTables::AreaCursor area_cursor = tables.find_or_add_area("A");
    for (std::uint16_t i = 0; i <= count + 1; ++i) {
        area_cursor.add({1, 1, i, 0}, 0, 1);
    }
}

// One call that may add to the tables; `count` as given to fill().
struct Change {
    const char* name;
    std::function<void(TrafficTables&, std::uint16_t count)> apply;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class FailedAllocationInTables : public ::testing::TestWithParam<Change> {};

// Sizes on both sides of where the node index starts (16 nodes) and where
// the containers and indexes grow.
TEST_P(FailedAllocationInTables, LeavesThemAsTheyWere) {
    for (std::uint16_t count = 0; count < 70; ++count) {
        TrafficTables expected;
        fill(expected, count);
        GetParam().apply(expected, count);
        touch_every_node(expected, count);
        for (long allocation = 0;; ++allocation) {
            TrafficTables tables;
            fill(tables, count);
            const std::string before = tables_text(tables);
            TrafficTables::AreaCursor area_cursor = tables.find_or_add_area("A");
            AreaEntry& area = area_cursor.entry();
            const bool failed = failed_at(allocation, [&] { GetParam().apply(tables, count); });
            if (failed) {
                EXPECT_EQ(tables_text(tables), before) << count << " nodes, " << allocation;
                GetParam().apply(tables, count);
            }
            touch_every_node(tables, count);
            ASSERT_EQ(tables_text(tables), tables_text(expected))
                << count << " nodes, " << allocation;
            EXPECT_EQ(&tables.find_or_add_area("A").entry(), &area);
            if (!failed) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FailedAllocationInTables,
    ::testing::Values(Change{"NewArea", [](TrafficTables& tables,
                                           std::uint16_t) { tables.find_or_add_area("NEW"); }},
                      // A name with small letters takes a copy of its own.
                      Change{"NewAreaInSmallLetters",
                             [](TrafficTables& tables, std::uint16_t) {
                                 tables.find_or_add_area("New.Area");
                             }},
                      // A is the area found last, so only the node is added.
                      Change{"NewNodeNewTotal",
                             [](TrafficTables& tables, std::uint16_t count) {
                                 tables.find_or_add_area("A").find_or_add_node(
                                     {1, 1, static_cast<std::uint16_t>(count + 1), 0});
                             }},
                      Change{"NewNodeKnownTotal",
                             [](TrafficTables& tables, std::uint16_t count) {
                                 tables.find_or_add_area("A").find_or_add_node({1, 1, count, 0});
                             }},
                      // Counts past 32 bits move to the side table.
                      Change{"CountsSpilled",
                             [](TrafficTables& tables, std::uint16_t count) {
                                 tables.find_or_add_area("B").add({1, 1, count, 0}, UINT32_MAX, 1);
                             }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace tarnwick
