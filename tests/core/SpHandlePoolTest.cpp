/*
 * Exercises a fixed-size pool that hands out numeric handles for object pointers. The low 16 bits
 * of a handle are a slot number counted from 1 and the high 16 bits a generation that removal
 * raises, so an old handle stops matching. Free slots form a queue: insertion takes its head and
 * removal appends to its tail. Handle 0 stands for "no slot left" on insertion and finds nothing
 * on lookup.
 */
#include "core/SpHandlePool.h"

#include <gtest/gtest.h>

#include <memory>

namespace quor::tal2 {
namespace {

using BigPool = SpHandlePool<int, 65535>;

TEST(SpHandlePool, HandlesCountUpFromOne)
{
    auto pool = std::make_unique<BigPool>();
    int a = 1, b = 2;
    EXPECT_EQ(pool->insertObject(&a), 1u);
    EXPECT_EQ(pool->insertObject(&b), 2u);
    EXPECT_EQ(pool->lookUp(1), &a);
    EXPECT_EQ(pool->lookUp(2), &b);
    EXPECT_EQ(pool->lookUp(3), nullptr);
    EXPECT_EQ(pool->lookUp(0), nullptr);
}

TEST(SpHandlePool, FreedSlotsWaitBehindAllOthers)
{
    auto pool = std::make_unique<BigPool>();
    int objects[3] = {};
    pool->insertObject(&objects[0]);
    pool->insertObject(&objects[1]);
    pool->removeHandle(1);
    EXPECT_EQ(pool->lookUp(1), nullptr);
    EXPECT_EQ(pool->insertObject(&objects[2]), 3u);
    // Slot 1 went to the tail of the queue, so slots 4 to 65535 are handed out first. Only then
    // does it return, as 0x10001: generation 1, slot 1.
    for (unsigned expected = 4; expected <= 65535; ++expected)
        ASSERT_EQ(pool->insertObject(&objects[2]), expected);
    EXPECT_EQ(pool->insertObject(&objects[0]), 0x10001u);
    EXPECT_EQ(pool->lookUp(0x10001u), &objects[0]);
    EXPECT_EQ(pool->lookUp(1), nullptr);  // the stale handle stays stale
    EXPECT_EQ(pool->insertObject(&objects[0]), 0u);  // full
}

TEST(SpHandlePool, StaleHandlesChangeNothing)
{
    auto pool = std::make_unique<BigPool>();
    int a = 1, b = 2;
    const unsigned ha = pool->insertObject(&a);
    const unsigned hb = pool->insertObject(&b);
    pool->removeHandle(ha);
    // A second removal that took effect would raise the generation again and queue slot 1 twice,
    // giving two objects the same slot.
    pool->removeHandle(ha);  // already removed
    pool->removeHandle(0);
    pool->removeHandle(hb + 0x10000u);  // wrong generation
    EXPECT_EQ(pool->lookUp(hb), &b);
    EXPECT_EQ(pool->insertObject(&a), 3u);
}

TEST(SpHandlePool, FullPoolReusesTheRemovedSlot)
{
    auto pool = std::make_unique<BigPool>();
    int object = 0;
    for (int i = 0; i < 65535; ++i)
        pool->insertObject(&object);
    EXPECT_EQ(pool->insertObject(&object), 0u);
    pool->removeHandle(700);
    // 700 is 0x2BC, so the reissued handle is 0x102BC.
    EXPECT_EQ(pool->insertObject(&object), 0x10000u | 700u);
    EXPECT_EQ(pool->insertObject(&object), 0u);
}

TEST(SpHandlePool, GenerationWrapsAfter65536Removals)
{
    SpHandlePool<int, 1> pool;
    int first = 1, later = 2;
    const unsigned original = pool.insertObject(&first);
    EXPECT_EQ(original, 1u);
    unsigned handle = original;
    // With one slot, each round raises the same generation: 0x10001, 0x20001, up to 0xFFFF0001.
    // The 65536th removal wraps it to 0, so the first handle is valid again and finds a different
    // object.
    for (int i = 0; i < 65536; ++i) {
        pool.removeHandle(handle);
        handle = pool.insertObject(&later);
        ASSERT_NE(handle, 0u);
    }
    EXPECT_EQ(handle, original);
    EXPECT_EQ(pool.lookUp(original), &later);
}

TEST(SpHandlePool, SmallPoolRejectsIndicesBeyondItsSlots)
{
    SpHandlePool<int, 3> pool;
    int a = 1;
    pool.insertObject(&a);
    EXPECT_EQ(pool.lookUp(4), nullptr);
    EXPECT_EQ(pool.lookUp(0xffffu), nullptr);
    pool.removeHandle(4);
    pool.removeHandle(0xffffffffu);
    EXPECT_EQ(pool.insertObject(&a), 2u);
    EXPECT_EQ(pool.insertObject(&a), 3u);
    EXPECT_EQ(pool.insertObject(&a), 0u);
}

TEST(SpHandlePool, RemovingANeverIssuedHandleKeepsTheFreeList)
{
    SpHandlePool<int, 3> pool;
    int a = 1;
    pool.removeHandle(2);  // slot 2 is free and generation 0 matches, but nothing was issued
    pool.removeHandle(3);  // the tail of the free list
    EXPECT_EQ(pool.insertObject(&a), 1u);
    EXPECT_EQ(pool.insertObject(&a), 2u);
    EXPECT_EQ(pool.insertObject(&a), 3u);
    EXPECT_EQ(pool.insertObject(&a), 0u);
}

TEST(SpHandlePool, ResetFreesEverySlotAndKeepsGenerations)
{
    SpHandlePool<int, 3> pool;
    int a = 1, b = 2;
    const unsigned ha = pool.insertObject(&a);
    pool.removeHandle(ha);
    pool.insertObject(&b);  // slot 2
    // Before the reset the queue held slot 3, then slot 1; afterwards it runs 1, 2, 3 again. Slot
    // 2 was occupied and keeps generation 0, so its earlier handle value 2 is issued a second
    // time.
    pool.reset();
    EXPECT_EQ(pool.insertObject(&a), 0x10001u);
    EXPECT_EQ(pool.insertObject(&b), 2u);
    EXPECT_EQ(pool.insertObject(&b), 3u);
}

}  // namespace
}  // namespace quor::tal2
