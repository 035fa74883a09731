#include "core/Malloc.h"
#include "core/SmallObjectPools.h"
#include "platform/mac/Kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace quor::tal2 {
namespace {

std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// A set of the program's size classes of the test's own.
class SmallObjects : public ::testing::Test {
protected:
    void SetUp() override { pools.build(); }
    void TearDown() override { pools.destroy(); }
    MemoryPool& pool(int chunk) { return *pools.chunk(chunk)->pool; }

    SmallObjectPools pools;
};

TEST(SmallObjectRouting, BeforeTheChunksExistEverythingGoesToTheHeap) {
    SmallObjectPools pools;
    EXPECT_EQ(pools.chunkFor(6), -1);
    void* p = pools.allocate(6, true);
    EXPECT_EQ(pools.g_memAllocatedCnt, 1u);
    EXPECT_EQ(pools.g_memAllocated, 6u);
    pools.deallocate(p, true);
}

TEST_F(SmallObjects, EachRequestGoesToTheFirstChunkWhoseLimitAndAlignmentFitIt) {
    // 8 and 16 bytes may hold 8- or 16-aligned objects: the 12- and 20-byte blocks are only 4-aligned.
    const std::pair<std::size_t, int> cases[] = {{0, 0}, {1, 0}, {6, 0}, {7, 1}, {8, 3}, {12, 1}, {13, 2}, {16, 3},
        {20, 2}, {21, 3}, {24, 3}, {32, 3}, {33, 4}, {64, 4}, {65, 5}, {96, 5}, {97, 6}, {128, 6}, {129, 7},
        {256, 7}, {257, -1}, {100000, -1}};
    for (auto [size, chunk] : cases)
        EXPECT_EQ(pools.chunkFor(size), chunk) << size;
}

TEST_F(SmallObjects, EveryPooledBlockIsAlignedForAnyObjectOfItsRequestSize) {
    for (std::size_t size = 1; size <= 256; ++size) {
        void* p = pools.allocate(size, true);
        std::size_t needed = std::min<std::size_t>(size & (~size + 1), alignof(std::max_align_t));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % needed, 0u) << size;
        pools.deallocate(p, true);
    }
}

TEST_F(SmallObjects, PoolsKeepTheirBlockSizesAndAlignTheirBlocks) {
    const int blockSizes[] = {8, 12, 20, 32, 64, 96, 128, 256};
    const std::uintptr_t alignments[] = {8, 4, 4, 32, 64, 32, 128, 256};
    const int capacities[] = {67500, 400000, 50000, 130000, 80000, 30000, 6000, 15000};
    for (int i = 0; i < SmallObjectPools::kChunkCount; ++i) {
        EXPECT_EQ(pool(i).blockSize(), blockSizes[i]);
        EXPECT_EQ(pool(i).capacity(), capacities[i]);
        void* a = pools.allocate(pools.chunk(i)->sizeLimit, true);
        void* b = pools.allocate(pools.chunk(i)->sizeLimit, true);
        EXPECT_TRUE(pool(i).holds(a) && pool(i).holds(b)) << i;
        EXPECT_EQ(address(a) % alignments[i], 0u) << i;
        EXPECT_EQ(address(b) % alignments[i], 0u) << i;
        pools.deallocate(a, true);
        pools.deallocate(b, true);
        EXPECT_EQ(pool(i).usedCount(), 0);
    }
    EXPECT_EQ(pools.g_memAllocatedCnt, 0u);
}

TEST_F(SmallObjects, LargeRequestsAndOtherThreadsUseTheCountedHeap) {
    void* large = pools.allocate(257, true);
    EXPECT_EQ(pools.g_memAllocatedCnt, 1u);
    EXPECT_EQ(pools.g_memAllocated, 257u);
    void* foreign = pools.allocate(8, false);
    EXPECT_EQ(pools.g_memAllocatedCnt, 2u);
    EXPECT_FALSE(pools.isPooled(large) || pools.isPooled(foreign));
    EXPECT_EQ(pool(1).usedCount(), 0);
    // Both reach the heap's free after every chunk pool declined them (the sanitizer checks).
    pools.deallocate(large, true);
    pools.deallocate(foreign, true);
    pools.deallocate(nullptr, true);
}

TEST_F(SmallObjects, TheSmallestPoolChainsOnItsSixtySevenThousandFiveHundredAndFirstBlock) {
    std::vector<void*> blocks;
    for (int i = 0; i < 67500; ++i)
        blocks.push_back(pools.allocate(6, true));
    EXPECT_EQ(pool(0).nextPool(), nullptr);
    void* chained = pools.allocate(1, true);
    ASSERT_NE(pool(0).nextPool(), nullptr);
    EXPECT_TRUE(pool(0).nextPool()->holds(chained));
    EXPECT_EQ(pool(0).nextPool()->capacity(), 67500);

    pools.deallocate(blocks[1234], true, 6);  // a sized free, as the compiler's deletes are
    EXPECT_EQ(pools.allocate(3, true), blocks[1234]);
    pools.deallocate(chained, true, 1);  // its size names the head pool, which does not hold it
    EXPECT_EQ(pool(0).nextPool()->usedCount(), 0);
    for (void* b : blocks)
        pools.deallocate(b, true);
    EXPECT_EQ(pool(0).usedCount(), 0);
}

TEST_F(SmallObjects, TheAddressDecidesWhereASizedFreeGoes) {
    // A size names the pool to try first; a block that pool does not hold still reaches its owner.
    void* eight = pools.allocate(8, true);  // from the 32-byte pool: its array exists
    void* pooled = pools.allocate(40, true);
    void* heap = pools.allocate(300, true);
    void* early = Malloc::malloc(16);  // as if allocated before the pools existed
    ASSERT_EQ(pool(4).usedCount(), 1);
    pools.deallocate(pooled, true, 8);
    EXPECT_EQ(pool(4).usedCount(), 0);
    EXPECT_EQ(pool(3).usedCount(), 1);
    pools.deallocate(heap, true, 256);
    pools.deallocate(early, true, 16);
    pools.deallocate(eight, true, 8);
    for (int i = 0; i < SmallObjectPools::kChunkCount; ++i)
        EXPECT_EQ(pool(i).usedCount(), 0) << i;
    EXPECT_EQ(pools.allocate(40, true), pooled);
    pools.deallocate(pooled, true, 40);
}

TEST_F(SmallObjects, APooledBlockFreedOnAnotherThreadGoesBackThroughTheMainThread) {
    void* pooled = pools.allocate(40, true);
    void* chainedLater = nullptr;
    void* heap = pools.allocate(40, false);
    ASSERT_TRUE(pools.isPooled(pooled));
    EXPECT_EQ(pool(4).usedCount(), 1);
    std::thread other([&] {
        pools.deallocate(pooled, false);
        pools.deallocate(heap, false);  // a heap block is freed there and then
    });
    other.join();
    EXPECT_EQ(pool(4).usedCount(), 1);  // not touched off the main thread
    chainedLater = pools.allocate(40, true);
    EXPECT_EQ(chainedLater, pooled);  // collected, then reused
    EXPECT_EQ(pool(4).usedCount(), 1);

    std::thread again([&] { pools.deallocate(chainedLater, false); });
    again.join();
    pools.collectForeignFrees();
    EXPECT_EQ(pool(4).usedCount(), 0);
}

}  // namespace
}  // namespace quor::tal2

#if TARVOS_POOLED_NEW
namespace quor::tal2 {
namespace {

// The program's own operators (builds without sanitizers): once built, the pools serve the main thread.
TEST(PooledOperatorNew, ServesTheMainThreadAndTakesBlocksBackFromOthers) {
    MacPrepareMainThread();
    smallObjectPools.build();
    MemoryPool& twelve = *smallObjectPools.chunk(1)->pool;
    auto* small = new char[7];
    EXPECT_TRUE(twelve.holds(small));
    auto* text = new std::string(100, 'x');  // the string object pooled, its characters too
    int used = smallObjectPools.chunk(3)->pool->usedCount();
    std::thread([&] {
        delete text;
        auto* local = new int[2];  // other threads allocate on the heap
        EXPECT_FALSE(smallObjectPools.isPooled(local));
        delete[] local;
    }).join();
    delete[] small;
    EXPECT_EQ(smallObjectPools.chunk(3)->pool->usedCount(), used - 1);
}

}  // namespace
}  // namespace quor::tal2
#endif
