// The bots' block pools beside their reuse order (MapPosTest): other sizes never join the free list, a chunk
// limit holds whether the pools serve from chunks or, as in sanitizer runs, from the heap, and a block goes
// back where it came from when the mode changed meanwhile.
#include "game/ai/path/MemoryPool.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tarvos::test::ai_pools {
namespace {

using quor::gw::ai::MemoryPool;

TEST(AIMemoryPool, AnotherSizeLivesOnTheHeap) {
    ScopedSlot<bool> pooled(MemoryPool::s_fromHeap, false);
    MemoryPool pool(16, 2);
    void* first = pool.allocate(16);
    void* larger = pool.allocate(40);
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(pool.getChunkCount(), 1);
    pool.release(larger, 40);
    // The heap block did not join the free list: the chunk's second block comes next, then a new chunk.
    void* second = pool.allocate(16);
    EXPECT_NE(second, larger);
    EXPECT_EQ(pool.getChunkCount(), 1);
    pool.allocate(16);
    EXPECT_EQ(pool.getChunkCount(), 2);
    pool.release(first, 16);
}

TEST(AIMemoryPool, AChunkLimitAnswersNullWhenFullAndServesAfterARelease) {
    for (bool fromHeap : {false, true}) {
        SCOPED_TRACE(fromHeap ? "from the heap" : "pooled");
        ScopedSlot<bool> mode(MemoryPool::s_fromHeap, fromHeap);
        MemoryPool pool(8, 2, 2);
        std::vector<void*> blocks;
        for (int i = 0; i < 4; ++i) {
            blocks.push_back(pool.allocate(8));
            ASSERT_NE(blocks.back(), nullptr);
        }
        EXPECT_EQ(pool.allocate(8), nullptr);
        pool.release(blocks[1], 8);
        blocks[1] = pool.allocate(8);
        EXPECT_NE(blocks[1], nullptr);
        EXPECT_EQ(pool.allocate(8), nullptr);
        EXPECT_EQ(pool.getChunkCount(), fromHeap ? 0 : 2);
        for (void* block : blocks)
            pool.release(block, 8);
    }
}

// Blocks remember where they came from, so the mode may change while they are out.
TEST(AIMemoryPool, BlocksGoBackWhereTheyCameFromAcrossAModeChange) {
    ScopedSlot<bool> mode(MemoryPool::s_fromHeap, false);
    MemoryPool pool(32, 1);
    void* pooledBlock = pool.allocate(32);
    mode.set(true);
    void* heapBlock = pool.allocate(32);
    pool.release(pooledBlock, 32);
    mode.set(false);
    pool.release(heapBlock, 32);
    EXPECT_EQ(pool.allocate(32), pooledBlock);
    EXPECT_EQ(pool.getChunkCount(), 1);
    pool.release(pooledBlock, 32);
}

TEST(AIMemoryPool, ANullResultIsReportedAsAFailedAllocation) {
    ScopedSlot<bool> pooled(MemoryPool::s_fromHeap, false);
    MemoryPool pool(8, 1, 1);
    DebugCapture capture;
    void* only = quor::gw::ai::checkPointer(pool.allocate(8));
    EXPECT_TRUE(capture.errors().empty());
    EXPECT_EQ(quor::gw::ai::checkPointer(pool.allocate(8)), nullptr);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"AI::Allocation failed"});
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_EQ(capture.records()[0].type, quor::tal2::DebugType::Error);
    EXPECT_EQ(capture.records()[0].line, 0);
    EXPECT_EQ(capture.records()[0].fileName, "");
    pool.release(only, 8);
}

}  // namespace
}  // namespace tarvos::test::ai_pools
