#include "tool/large_blocks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <vector>

namespace tarnwick {
namespace {

struct Block {
    std::size_t bytes;
    std::size_t alignment;
    unsigned char* first = nullptr;
};

constexpr std::size_t huge_page = LargeBlockResource::huge_page;

// Every block is filled with its own byte while the others live: a block
// that overlapped another, or fell short of its size, would show it.
TEST(LargeBlockResource, GivesSeparateWritableAlignedBlocks) {
    LargeBlockResource resource;
    std::vector<Block> blocks = {
        {64, 8},
        {4096, 64},
        {huge_page - 1, 16},
        {huge_page, 8},
        {huge_page + 1, 64},
        {3 * huge_page + 12345, 4096},
        {5 * huge_page, 8},
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        Block& block = blocks[i];
        block.first = static_cast<unsigned char*>(resource.allocate(block.bytes, block.alignment));
        const auto address = reinterpret_cast<std::uintptr_t>(block.first);
        EXPECT_EQ(address % block.alignment, 0u) << block.bytes;
#if defined(__linux__)
        if (block.bytes >= huge_page) {
            EXPECT_EQ(address % huge_page, 0u) << block.bytes;
        }
#endif
        std::fill_n(block.first, block.bytes, static_cast<unsigned char>(i + 1));
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        const auto own = static_cast<unsigned char>(i + 1);
        EXPECT_TRUE(std::all_of(block.first, block.first + block.bytes, [own](unsigned char byte) {
            return byte == own;
        })) << block.bytes;
        resource.deallocate(block.first, block.bytes, block.alignment);
    }
}

// An arena over it grows through small blocks into mapped ones and gives
// them all back when it goes.
TEST(LargeBlockResource, ServesAGrowingArena) {
    LargeBlockResource resource;
    std::pmr::monotonic_buffer_resource arena(&resource);
    std::vector<std::uint32_t*> runs;
    constexpr std::size_t run = 1000;
    for (std::uint32_t i = 0; i < 3000; ++i) {
        auto* const values =
            static_cast<std::uint32_t*>(arena.allocate(run * sizeof(std::uint32_t), 4));
        std::fill_n(values, run, i);
        runs.push_back(values);
    }
    for (std::uint32_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(runs[i][0], i);
        ASSERT_EQ(runs[i][run - 1], i);
    }
}

}  // namespace
}  // namespace tarnwick
