/*
 * Checks vertex and index blocks that live in system memory: when they can be locked, how often
 * static ones can be updated, how index blocks share one buffer, and which sizes are refused. Each
 * test creates its blocks between open() and close() and fills them after closing, because a
 * system-memory block cannot be locked while a cluster is open. Placement is read through implOf
 * and the shared memory's address through sysmemOf.
 */
#include "tests/rend/dx8/BlockFixture.h"

#include <cstring>

namespace tarvos::test {
namespace {

using rend::BF_STATIC;
using rend::BF_SYSTEM_MEMORY_ONLY;

// The cast relies on the queried id naming this same interface. Pass only index blocks made with
// BF_SYSTEM_MEMORY_ONLY, as the callers use the result unchecked.
rend::IDX8SysmemIndexBlockImpl* sysmemOf(rend::IIndexBlock* block) {
    return static_cast<rend::IDX8SysmemIndexBlockImpl*>(block->queryInterface(rend::IID_IDX8SysmemIndexBlockImpl));
}

TEST_F(BlockTest, ASystemMemoryBlockWaitsForEveryClusterToClose) {
    open("A");
    VertexBlock memory = vertex(BF_SYSTEM_MEMORY_ONLY, kPosition, 4);
    VertexBlock device = vertex(BF_STATIC, kPosition, 4);
    close();
    ASSERT_NE(memory->queryInterface(rend::IID_IDX8SysmemVertexBlockImpl), nullptr);
    open("B");
    void* data = nullptr;
    // The block belongs to the closed cluster A, yet the open cluster B blocks it; the device
    // block can be filled meanwhile.
    EXPECT_FALSE(memory->lock(&data, 0, 0));
    EXPECT_TRUE(fill(device, 1));
    close();
    EXPECT_TRUE(fill(memory, 1));
    // Drops earlier messages, so the list compared below holds only the error of
    // getDX8VertexBuffer.
    log.clear();
    EXPECT_EQ(implOf(memory.get())->getDX8VertexBuffer(), nullptr);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"cannot get vertexbuffer on sysmem"});
}

TEST_F(BlockTest, AStaticSystemMemoryVertexBlockStaysWritableAnIndexBlockDoesNot) {
    open();
    VertexBlock vertices = vertex(BF_STATIC | BF_SYSTEM_MEMORY_ONLY, kPosition, 4);
    IndexBlock indexes = index(BF_STATIC | BF_SYSTEM_MEMORY_ONLY, 0, 4);
    close();
    const unsigned char bytes[48] = {1, 2, 3};
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(vertices->update(bytes, 0, 0));
    EXPECT_TRUE(indexes->update(bytes, 0, 0));
    EXPECT_FALSE(indexes->update(bytes, 0, 0));
    EXPECT_TRUE(logged(log, "Update called Why??"));
}

TEST_F(BlockTest, SystemMemoryIndexBlocksShareTheMappersMemory) {
    open();
    IndexBlock first = index(BF_SYSTEM_MEMORY_ONLY, 0, 50);
    IndexBlock second = index(BF_SYSTEM_MEMORY_ONLY, 0, 50);
    close();
    EXPECT_EQ(implOf(first.get())->getStartIndex(), 0u);
    EXPECT_EQ(implOf(first.get())->getEndIndex(), 49u);
    EXPECT_EQ(implOf(second.get())->getStartIndex(), 50u);
    EXPECT_EQ(implOf(second.get())->getEndIndex(), 99u);
    void* data = nullptr;
    ASSERT_TRUE(second->lock(&data, 0, 0));
    second->unlock();
    unsigned char* memory = sysmemOf(first.get())->getDX8SysmemIndexBuffer();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory, sysmemOf(second.get())->getDX8SysmemIndexBuffer());
    // The second block starts at index 50, and 50 indexes of two bytes make 100 bytes. Both blocks
    // together take 200, as the next check expects.
    EXPECT_EQ(data, memory + 100);
    EXPECT_EQ(implOf(first.get())->getMapper()->getIndexBufferFreeBytes(), 65536u - 200u);
}

TEST_F(BlockTest, BlocksThatCannotFitTheirBufferAreRefused) {
    open();
    // 65,536 bytes of memory: 5,461 positions fit, 5,462 do not.
    VertexBlock fits = vertex(BF_SYSTEM_MEMORY_ONLY, kPosition, 5461);
    VertexBlock alone = vertex(BF_SYSTEM_MEMORY_ONLY, kPosition, 5462);
    VertexBlock placedStatic = vertex(BF_STATIC | BF_SYSTEM_MEMORY_ONLY, kPosition, 5462);
    // At two bytes each these indexes would fit; at four they need 65,540 bytes, 4 more than there
    // are.
    IndexBlock indexes = index(BF_SYSTEM_MEMORY_ONLY, 1, 16385);
    // Static system-memory blocks are placed by the static rule, and their room is still the one memory.
    VertexBlock half1 = vertex(BF_STATIC | BF_SYSTEM_MEMORY_ONLY, kDiffuse, 10000);
    VertexBlock half2 = vertex(BF_STATIC | BF_SYSTEM_MEMORY_ONLY, kDiffuse, 10000);
    close();
    EXPECT_NE(fits.get(), nullptr);
    EXPECT_EQ(alone.get(), nullptr);
    EXPECT_EQ(placedStatic.get(), nullptr);
    EXPECT_EQ(indexes.get(), nullptr);
    ASSERT_NE(half2.get(), nullptr);
    // One memory has no room for both halves, so the second gets another mapper instead of being
    // refused.
    EXPECT_NE(implOf(half1.get())->getMapper(), implOf(half2.get())->getMapper());
    ASSERT_TRUE(fill(fits, 0x33));
    ASSERT_TRUE(fill(half2, 0x44));
}

}  // namespace
}  // namespace tarvos::test
