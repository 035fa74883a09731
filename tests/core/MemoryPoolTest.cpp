/*
 * Exercises the memory pools that hand out blocks of one size. A full head pool chains another
 * pool and keeps serving as the entry point; pointers that no pool claims go to the heap. The
 * standard pool reuses the block freed last, the indexable pool the lowest free index. Each pool
 * needs init before its first alloc. Error texts are caught by a DebugCapture, and the last group
 * creates pools through a class registry installed for each test.
 */
#include "core/ClassManager.h"
#include "core/Malloc.h"
#include "core/MemoryPool.h"
#include "core/SmartItf.h"

#include "tests/core/TestClasses.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace quor::tal2 {
namespace {

std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
// Goes through integers because some tests need addresses past the end of a block, where plain
// pointer arithmetic is undefined.
const void* offset(const void* p, std::uintptr_t bytes) { return reinterpret_cast<const void*>(address(p) + bytes); }

// A standard pool made the way the registry makes it, released at the end of the test.
struct StandardPool {
    // The member initializer below runs before this body, so the pool already exists when init is
    // called.
    StandardPool(int blockSize, int size) { pool->init(blockSize, size, false); }
    MemoryPool* operator->() const { return pool; }
    SmartPtr<MemoryPool> pool{new MemoryPool()};
};

TEST(MemoryPool, RoundsTheBlockSizeAndCountsWholeBlocks) {
    // Sizes round up to a multiple of 4 and to at least 8, and the capacity follows from the
    // rounded size: 6 becomes 8, and 540000 / 8 = 67500. In the last row 7 bytes hold no block at
    // all.
    struct Case {
        int blockSize, size, expectedBlock, expectedCapacity;
    } cases[] = {{6, 90000 * 6, 8, 67500}, {12, 4800, 12, 400}, {228, 933888, 228, 4096}, {13, 160, 16, 10},
        {1, 64, 8, 8}, {8, 7, 8, 0}};
    for (const Case& c : cases) {
        StandardPool p(c.blockSize, c.size);
        EXPECT_EQ(p->blockSize(), c.expectedBlock) << c.blockSize;
        EXPECT_EQ(p->capacity(), c.expectedCapacity) << c.blockSize;
    }
}

TEST(MemoryPool, ChainsAPoolOfTheSameCapacityAndReusesFreedBlocks) {
    StandardPool p(32, 4 * 32);
    std::vector<void*> blocks;
    for (int i = 0; i < 4; ++i)
        blocks.push_back(p->alloc(32));
    EXPECT_EQ(p->usedCount(), 4);
    EXPECT_EQ(p->nextPool(), nullptr);
    for (void* b : blocks)
        EXPECT_EQ(address(b) % 32, 0u);

    void* fifth = p->alloc(32);
    ASSERT_NE(p->nextPool(), nullptr);
    EXPECT_EQ(p->nextPool()->capacity(), 4);
    EXPECT_EQ(p->nextPool()->usedCount(), 1);
    EXPECT_TRUE(p->nextPool()->holds(fifth));
    // The new block must not be one that is still in use.
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).count(fifth), 0u);

    p->free(blocks[2]);
    EXPECT_EQ(p->usedCount(), 3);
    EXPECT_EQ(p->alloc(32), blocks[2]);  // the head serves again
    // The block lives in the chained pool but is freed through the head, which has to find its
    // owner.
    p->free(fifth);
    EXPECT_EQ(p->nextPool()->usedCount(), 0);
    EXPECT_NE(p->nextPool(), nullptr);  // chained pools stay while the head lives
    for (void* b : blocks)
        p->free(b);
}

TEST(MemoryPool, HandsOutFreedBlocksFirstThenTheArrayInOrder) {
    StandardPool p(12, 6 * 12);
    char* first = static_cast<char*>(p->alloc(12));
    EXPECT_EQ(p->alloc(12), first + 12);
    EXPECT_EQ(p->alloc(12), first + 24);
    // Freed in this order, first ends up at the head of the free list. Only when both are used up
    // does the pool go on at the untouched part of the array, at offset 36.
    p->free(first + 12);
    p->free(first);
    EXPECT_EQ(p->alloc(12), first);  // the last one freed
    EXPECT_EQ(p->alloc(12), first + 12);
    EXPECT_EQ(p->alloc(12), first + 36);
    EXPECT_EQ(p->alloc(12), first + 48);
    EXPECT_EQ(p->alloc(12), first + 60);
    EXPECT_EQ(p->usedCount(), 6);
    void* chained = p->alloc(12);
    EXPECT_TRUE(p->nextPool() && p->nextPool()->holds(chained));
    for (int i = 0; i < 6; ++i)
        p->free(first + 12 * i);
    p->free(chained);
    EXPECT_EQ(p->usedCount(), 0);
}

TEST(MemoryPool, ClaimsOnlyTheBlocksItReallyAllocated) {
    StandardPool p(8, 20);  // two blocks of 8; the last 4 bytes of the size are no block
    void* first = p->alloc(8);
    void* second = p->alloc(8);
    // Takes the lower address as the base, so the test doesn't depend on the order in which blocks
    // are handed out.
    const void* base = address(first) < address(second) ? first : second;
    EXPECT_TRUE(p->holds(offset(base, 8)));
    EXPECT_FALSE(p->holds(offset(base, 16)));
    EXPECT_FALSE(p->tryFree(const_cast<void*>(offset(base, 16))));
    p->free(first);
    p->free(second);
}

TEST(MemoryPool, HandsForeignPointersToTheHeap) {
    StandardPool p(16, 64);
    void* heapBlock = Malloc::malloc(16);
    EXPECT_FALSE(p->tryFree(heapBlock));
    p->free(heapBlock);  // reaches the heap's free; the sanitizer would report a leak otherwise
    EXPECT_EQ(p->usedCount(), 0);
}

TEST(MemoryPool, APoolWithoutRoomForABlockServesFromTheHeap) {
    // 4 bytes hold no block of 8. A chained pool of the same capacity would be empty as well, so
    // the request goes straight to the heap.
    StandardPool p(8, 4);
    void* block = p->alloc(8);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(p->nextPool(), nullptr);
    EXPECT_FALSE(p->holds(block));
    p->free(block);
}

TEST(MemoryPool, ABrokenFreeListIsReportedAndAbandoned) {
    tarvos::test::DebugCapture capture;
    StandardPool p(8, 8 * 8);
    void* a = p->alloc(8);
    p->free(a);
    int outside = 0;
    void* bogus = &outside;
    // A free block stores the link to the next one in its own bytes. The first alloc still returns
    // a, but the link it leaves points outside the pool. The next alloc must notice that, report
    // it and go on in a chained pool.
    std::memcpy(a, &bogus, sizeof bogus);  // written after it was freed
    EXPECT_EQ(p->alloc(8), a);
    void* b = p->alloc(8);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Memory pool of 8-byte blocks: free list broken"});
    ASSERT_NE(p->nextPool(), nullptr);
    EXPECT_TRUE(p->nextPool()->holds(b));
    p->free(b);
    p->free(a);
}

TEST(MemoryPoolIndexable, SixtyFourBlocksChainOnTheSixtyFifth) {
    SmartPtr<MemoryPoolIndexable> pool(new MemoryPoolIndexable());
    // The second argument is a count of blocks here, not a size in bytes as for the standard pool.
    pool->init(24, 64, false);
    EXPECT_EQ(pool->bitmapWords(), 3);
    std::vector<void*> blocks;
    for (int i = 0; i < 64; ++i)
        blocks.push_back(pool->alloc(24));
    EXPECT_EQ(address(blocks[1]) - address(blocks[0]), 24u);
    EXPECT_EQ(address(blocks[0]) % 8, 0u);
    EXPECT_EQ(pool->nextPool(), nullptr);
    void* extra = pool->alloc(24);
    ASSERT_NE(pool->nextPool(), nullptr);
    EXPECT_EQ(pool->nextPool()->blockCount(), 64);

    pool->free(blocks[37]);
    pool->free(blocks[5]);
    EXPECT_EQ(pool->alloc(24), blocks[5]);  // the lowest free index first
    EXPECT_EQ(pool->alloc(24), blocks[37]);
    pool->free(extra);
    EXPECT_NE(pool->nextPool(), nullptr);  // without the release flag chained pools stay
}

TEST(MemoryPoolIndexable, WithTheReleaseFlagAnEmptyChainedPoolIsGivenBack) {
    SmartPtr<MemoryPoolIndexable> pool(new MemoryPoolIndexable());
    pool->init(16, 32, true);
    std::vector<void*> blocks;
    // The 33rd block doesn't fit into 32 and opens the chained pool. As the only block there,
    // freeing it empties that pool and releases it.
    for (int i = 0; i < 33; ++i)
        blocks.push_back(pool->alloc(16));
    ASSERT_NE(pool->nextPool(), nullptr);
    pool->free(blocks[32]);
    EXPECT_EQ(pool->nextPool(), nullptr);
    pool->free(blocks[0]);  // the head stays
    EXPECT_EQ(pool->alloc(16), blocks[0]);
}

TEST(MemoryPoolIndexable, InvalidSizesAreReportedAndServedByTheHeap) {
    tarvos::test::DebugCapture capture;
    SmartPtr<MemoryPoolIndexable> pool(new MemoryPoolIndexable());
    // A count of 0 is reported once and nothing is thrown; the pool stays usable, with alloc and
    // free going to the heap.
    pool->init(16, 0, false);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Indexable memory pool: invalid block size 16 or count 0"});
    void* p = pool->alloc(16);
    ASSERT_NE(p, nullptr);
    pool->free(p);
}

// Pools through the class registry, with a registry of the test's own.
class PoolCreation : public ::testing::Test {
protected:
    // The module has to be registered before its class can be named as the default.
    void SetUp() override {
        SmartPtr<test::TestModule> module(new test::TestModule("pools", {{CID_MemoryPool,
            "quor.tal2.MemoryPool.Standard", standardFactory<MemoryPool>}, {CID_MemoryPoolIndexable,
            "quor.tal2.MemoryPool.Indexable", standardFactory<MemoryPoolIndexable>}, {CID_MemoryPoolNull,
            "quor.tal2.MemoryPool.Null", standardFactory<MemoryPoolNull>}}));
        mManager->registerServer(module);
        mManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
    }
    // Puts the global class manager back before the fixture's own manager is destroyed.
    void TearDown() override { mClassSlot.restore(); }
    SmartPtr<ClassManager> mManager{new ClassManager()};
    // Declared after mManager because members are initialized in order and this one takes the
    // manager as its value.
    tarvos::test::ScopedSlot<IClassManager*> mClassSlot{classManager, mManager};
};

TEST_F(PoolCreation, TheDefaultClassIsTheStandardPool) {
    // A class id of 0 selects the default class. The capacity is 933888 / 228 = 4096.
    SmartPtr<IMemoryPool> pool(createMemoryPool(228, 933888, false, 0));
    auto* standard = dynamic_cast<MemoryPool*>(pool.get());
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->blockSize(), 228);
    EXPECT_EQ(standard->capacity(), 4096);
    void* block = pool->alloc(228, "x.cpp", 3);
    EXPECT_EQ(address(block) % 4, 0u);
    EXPECT_EQ(standard->usedCount(), 1);
    pool->free(block, "x.cpp", 4);
    EXPECT_EQ(standard->usedCount(), 0);
}

TEST_F(PoolCreation, TheNullPoolUsesTheGlobalArrayOperators) {
    SmartPtr<IMemoryPool> pool(createMemoryPool(228, 933888, false, CID_MemoryPoolNull));
    ASSERT_NE(dynamic_cast<MemoryPoolNull*>(pool.get()), nullptr);
    // 300 exceeds the 228 given at creation: the null pool allocates what each call asks for.
    // Filling the block lets a sanitizer catch one that is too short.
    void* block = pool->alloc(300);
    std::memset(block, 0, 300);
    pool->free(block);
}

TEST_F(PoolCreation, AnUnknownClassGivesNull) {
    EXPECT_EQ(createMemoryPool(16, 160, false, 12345), nullptr);
    // For this class the 10 counts blocks, while the 160 in the line above would be bytes for a
    // standard pool.
    SmartPtr<IMemoryPool> indexable(createMemoryPool(16, 10, false, CID_MemoryPoolIndexable));
    ASSERT_NE(dynamic_cast<MemoryPoolIndexable*>(indexable.get()), nullptr);
    EXPECT_EQ(indexable->queryInterface(IID_IMemoryPool), indexable.get());
    EXPECT_EQ(indexable->queryInterface(IID_IBase), indexable.get());
    EXPECT_EQ(indexable->queryInterface(40004), nullptr);
}

}  // namespace
}  // namespace quor::tal2
