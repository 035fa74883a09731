/*
 * Drives real vertex blocks and their mappers over a recording device, then compares where each
 * block landed with what the device was asked for. Blocks are declared between open and close; the
 * device buffer appears with the first fill or lock, so bufferOf gives null until then. From that
 * point the recording buffer shows its size, usage, pool, last lock and bytes, while the manager's
 * statistics give the totals. Frame number, device behaviour and shader version are set straight
 * on the fake renderer, before the lock or block that depends on them.
 */
#include "tests/rend/dx8/BlockFixture.h"

#include "rend/dx8/PCDX8VertexBlockMapper.h"

#include <cstring>

namespace tarvos::test {
namespace {

using rend::BF_DYNAMIC;
using rend::BF_SEMISTATIC;
using rend::BF_STATIC;

TEST_F(BlockTest, StaticBlocksArePlacedBackToBackAndTheBufferIsSizedToThem) {
    open("Level");
    VertexBlock a = vertex(BF_STATIC, kPosition, 10);
    VertexBlock b = vertex(BF_STATIC, kPosition, 20);
    VertexBlock c = vertex(BF_STATIC, kPosition, 5);
    close();
    // End indexes are inclusive: b follows a's 10 vertices, so it starts at 10 and ends at 10 + 20
    // - 1 = 29.
    const std::pair<unsigned int, unsigned int> ranges[] = {{0, 9}, {10, 29}, {30, 34}};
    VertexBlock* blocks[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(implOf(blocks[i]->get())->getStartIndex(), ranges[i].first);
        EXPECT_EQ(implOf(blocks[i]->get())->getEndIndex(), ranges[i].second);
        EXPECT_EQ(implOf(blocks[i]->get())->getMapper(), implOf(a.get())->getMapper());
    }
    // The 35 position vertices take 12 bytes each, 420 in all. The size is already counted here
    // although the device buffer does not exist yet.
    EXPECT_EQ(manager->statistics().getAllocSizeBytesStaticVertexBlocks(), 420);
    EXPECT_EQ(bufferOf(a.get()), nullptr);
    ASSERT_TRUE(fill(b, 0x22));
    RecordingBuffer* buffer = bufferOf(a.get());
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer, bufferOf(c.get()));
    EXPECT_EQ(buffer->bytes.size(), 420u);
    EXPECT_EQ(buffer->pool, D3DPOOL_MANAGED);
    EXPECT_EQ(buffer->usage, D3DUSAGE_WRITEONLY);
    EXPECT_EQ(buffer->format, 0x002u);
    // The fill locks b's own part only: it starts at 10 * 12 = 120 and covers 20 * 12 = 240 bytes,
    // so 359 is its last byte. Bytes 119 and 360 belong to a and c and must stay zero.
    EXPECT_EQ(buffer->lockOffset, 120u);
    EXPECT_EQ(buffer->bytes[119], 0);
    EXPECT_EQ(buffer->bytes[120], 0x22);
    EXPECT_EQ(buffer->bytes[359], 0x22);
    EXPECT_EQ(buffer->bytes[360], 0);
    EXPECT_EQ(manager->statistics().getNumStaticVertexBuffers(), 1);
    EXPECT_EQ(manager->statistics().getNumStaticVertexBlocks(), 3);
}

TEST_F(BlockTest, ADynamicMapperTakesItsRingSizeFromADynamicClusterName) {
    struct Case {
        const char* cluster;
        unsigned int size;
    };
    // The number after the colon counts units of 1024 bytes, so 256 gives 262,144. A name without
    // the prefix, and an empty, non-numeric or negative number, fall back to 524,288. Parsing
    // stops at the point in "1.5", which leaves 1 and a ring of 1024 bytes.
    const Case cases[] = {{"Dynamic:256", 262144}, {"Effects", 524288}, {"Dynamic:", 524288}, {"Dynamic:many", 524288},
        {"Dynamic:-4", 524288}, {"Dynamic:1.5", 1024}};
    for (const Case& c : cases) {
        // The block lives for one pass of the loop, so its mapper is gone before the next case and
        // the buffer count checked below is 1 each time.
        VertexBlock block = closedVertex(BF_DYNAMIC, kDiffuse, 16, c.cluster);
        ASSERT_TRUE(fill(block, 1)) << c.cluster;
        RecordingBuffer* buffer = bufferOf(block.get());
        EXPECT_EQ(buffer->bytes.size(), c.size) << c.cluster;
        EXPECT_EQ(buffer->usage, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC) << c.cluster;
        EXPECT_EQ(manager->statistics().getAllocSizeBytesDynamicVertexBlocks(), int(c.size)) << c.cluster;
        EXPECT_EQ(manager->statistics().getNumDynamicVertexBuffers(), 1) << c.cluster;
    }
}

TEST_F(BlockTest, TheDynamicRingAppendsInAFrameAndDiscardsWhenFullOrInANewFrame) {
    // 25,000 diffuse colours: 100,000 bytes a lock.
    VertexBlock block = closedVertex(BF_DYNAMIC, kDiffuse, 25000, "Dynamic:256");
    struct Step {
        unsigned int frame, size, start;
        DWORD flags;
    };
    // One sequence on one ring, so the order of the rows matters: each expected start follows from
    // the bytes used by the locks before it. Flags of 0 mark a lock that must be refused, and its
    // start is not checked.
    const Step steps[] = {
        {1, 100000, 0, D3DLOCK_DISCARD},                                            // the first lock of a frame
        {1, 100000, 100000, D3DLOCK_NOOVERWRITE}, {1, 100000, 0, D3DLOCK_DISCARD},  // 200,000 + 100,000 passes 262,144
        {1, 62144, 100000, D3DLOCK_NOOVERWRITE},
        {1, 100000, 0, D3DLOCK_DISCARD},                              // 162,144 + 100,000 ends exactly at the end
        {2, 100000, 0, D3DLOCK_DISCARD}, {3, 4, 0, D3DLOCK_DISCARD},  // a new frame, with room left
        {3, 4, 4, D3DLOCK_NOOVERWRITE}, {3, 262148, 0, 0},            // larger than the ring: refused
    };
    for (const Step& step : steps) {
        renderer->frame = int(step.frame);
        // Before the first step there is no buffer to ask, so its lock count is taken as 0.
        const int locksBefore = bufferOf(block.get()) ? bufferOf(block.get())->locks : 0;
        void* data = nullptr;
        const bool locked = block->lock(&data, 0, step.size);
        if (!step.flags) {
            // Refused before the buffer is asked, so no lock reaches past it.
            EXPECT_FALSE(locked);
            EXPECT_EQ(data, nullptr);
            EXPECT_EQ(bufferOf(block.get())->locks, locksBefore);
            continue;
        }
        ASSERT_TRUE(locked) << step.frame << " " << step.size;
        RecordingBuffer* buffer = bufferOf(block.get());
        EXPECT_EQ(buffer->lockOffset, step.start) << step.frame << " " << step.size;
        EXPECT_EQ(buffer->lockFlags, step.flags) << step.frame << " " << step.size;
        // The recorded offset is in bytes and a diffuse vertex takes 4, so offset 100,000 is start
        // index 25,000. The vertex count follows the locked size, not the size at creation: 62,144
        // bytes leave 15,536 vertices.
        EXPECT_EQ(implOf(block.get())->getStartIndex(), step.start / 4);
        EXPECT_EQ(block->getNumVertices(), step.size / 4);
        block->unlock(true);
    }
}

TEST_F(BlockTest, AStaticBlockLargerThanAStaticBufferGetsAMapperOfItsOwn) {
    open();
    VertexBlock small = vertex(BF_STATIC, kDiffuse, 16);
    VertexBlock large = vertex(BF_STATIC, kDiffuse, 524288);  // 2,097,152 bytes
    close();
    ASSERT_NE(large.get(), nullptr);
    EXPECT_NE(implOf(large.get())->getMapper(), implOf(small.get())->getMapper());
    // In a mapper shared with the small block it would start at 16; a mapper of its own puts it at
    // 0.
    EXPECT_EQ(implOf(large.get())->getStartIndex(), 0u);
    log.clear();
    ASSERT_TRUE(fill(large, 3));
    // The large size is logged but not refused: the buffer is still made at the full 524,288 * 4
    // bytes.
    EXPECT_TRUE(logged(log, "vertexBuffer to large: 2097152"));
    EXPECT_EQ(bufferOf(large.get())->bytes.size(), 2097152u);
}

TEST_F(BlockTest, ReleasingABufferThatOthersStillHoldIsReported) {
    VertexBlock block = closedVertex(BF_STATIC, kPosition, 4, "Level");
    ASSERT_TRUE(fill(block, 1));
    RecordingBuffer* buffer = bufferOf(block.get());
    // With this extra reference the mapper's own release returns 1 instead of 0, which is the
    // number in the logged message. It also keeps the buffer alive for the checks after the block
    // has gone.
    buffer->AddRef();
    const int alive = rend::g_d3dVertexBufferCount;
    log.clear();
    block.reset();  // the cluster's last block: the cluster and its mapper go
    EXPECT_TRUE(logged(log, "vertexBuffer release error:1"));
    // Both counts drop although the buffer still exists, because they follow the mapper's release
    // and not the end of the object.
    EXPECT_EQ(rend::g_d3dVertexBufferCount, alive - 1);
    EXPECT_EQ(manager->statistics().getNumStaticVertexBuffers(), 0);
    // Gives back the reference taken above; a result of 0 shows that the mapper had released
    // exactly its own.
    EXPECT_EQ(buffer->Release(), 0u);
}

TEST_F(BlockTest, TheLostDevicePassRenewsDynamicBuffersAndLeavesStaticOnes) {
    open("Level");
    VertexBlock moving = vertex(BF_DYNAMIC, kDiffuse, 8);
    VertexBlock still = vertex(BF_STATIC, kDiffuse, 8);
    IndexBlock indexes = index(BF_DYNAMIC, 0, 8);
    close();
    renderer->frame = 1;
    // Two fills of 8 diffuse vertices in one frame append 32 bytes each, which gives the 64 used
    // bytes checked below.
    ASSERT_TRUE(fill(moving, 1));
    ASSERT_TRUE(fill(moving, 2));
    ASSERT_TRUE(fill(still, 7));
    ASSERT_TRUE(fill(indexes, 3));
    RecordingBuffer* staticBuffer = bufferOf(still.get());
    auto* mapper = implOf(moving.get())->getMapper();
    EXPECT_EQ(mapper->getVertexBufferUsageBytes(), 64u);

    // Passing false drops the dynamic buffers and passing true makes the vertex one anew, so the
    // two calls must come in this order. The static buffer stays the same object with its bytes,
    // while the dynamic blocks and their mapper survive and only lose their contents.
    manager->validate(false);
    EXPECT_EQ(bufferOf(moving.get()), nullptr);
    EXPECT_EQ(bufferOf(indexes.get()), nullptr);
    EXPECT_EQ(bufferOf(still.get()), staticBuffer);
    manager->validate(true);
    ASSERT_NE(bufferOf(moving.get()), nullptr);
    // The new buffer is empty, so the ring starts from 0 again instead of going on at 64.
    EXPECT_EQ(mapper->getVertexBufferUsageBytes(), 0u);
    EXPECT_EQ(bufferOf(still.get()), staticBuffer);
    EXPECT_EQ(staticBuffer->bytes[0], 7);
    // Both dynamic kinds lock again.
    renderer->frame = 2;
    ASSERT_TRUE(fill(moving, 4));
    EXPECT_EQ(bufferOf(moving.get())->bytes[0], 4);
    ASSERT_TRUE(fill(indexes, 5));
    // The start index counts 16-bit indexes, hence the factor of 2 to reach the byte.
    EXPECT_EQ(bufferOf(indexes.get())->bytes[implOf(indexes.get())->getStartIndex() * 2], 5);
    // The renewed buffer replaces the old one in the count; a missed decrement on release would
    // show as 2.
    EXPECT_EQ(manager->statistics().getNumDynamicVertexBuffers(), 1);
}

TEST_F(BlockTest, ABlockPlacedAfterARemovalNeverSharesBytesWithALiveOne) {
    open("Level");
    VertexBlock a = vertex(BF_STATIC, kPosition, 10);
    VertexBlock b = vertex(BF_STATIC, kPosition, 10);
    VertexBlock c = vertex(BF_STATIC, kPosition, 10);
    close();
    // This leaves a gap at 10 to 19 with c live behind it. The next block does not reuse the gap:
    // it goes behind the highest live block, which ends at 29, and so starts at 30.
    b.reset();
    open("Level");
    VertexBlock d = vertex(BF_STATIC, kPosition, 10);
    close();
    EXPECT_EQ(implOf(d.get())->getStartIndex(), 30u);
    c.reset();
    d.reset();  // the highest two go: the next block follows a
    open("Level");
    VertexBlock e = vertex(BF_STATIC, kPosition, 20);
    close();
    // With c and d gone the highest live end is a's 9, so 20 vertices take 10 to 29, across the
    // old gap and the places of c and d.
    EXPECT_EQ(implOf(e.get())->getStartIndex(), 10u);
    EXPECT_EQ(implOf(e.get())->getEndIndex(), 29u);
    EXPECT_EQ(implOf(a.get())->getEndIndex(), 9u);
}

TEST_F(BlockTest, VertexShaderBuffersFallBackToSoftwareProcessingWhereTheDeviceCannotRunThem) {
    struct Case {
        rend::DeviceBehaviourMode behaviour;
        unsigned int shaderVersion;
        unsigned int blockFormat;
        bool index;
        DWORD usage;
        D3DPOOL pool;
    };
    constexpr DWORD kSoftware = D3DUSAGE_WRITEONLY | D3DUSAGE_SOFTWAREPROCESSING;
    const unsigned int vs = rend::BF_VERTEX_SHADER;
    // A vertex-shader vertex block gets software processing when the behaviour is software or the
    // shader version is 0; if it is also dynamic, it moves to system memory. Without the shader
    // bit, version 0 changes nothing. Index blocks follow other rules: under mixed processing a
    // static one gets the software flag, a dynamic one only the system-memory pool, and under
    // software processing a dynamic one stays in the default pool.
    const Case cases[] = {
        {rend::DBMHardwareVertexProcessing, 0x01010000, vs | BF_STATIC, false, D3DUSAGE_WRITEONLY, D3DPOOL_MANAGED},
        {rend::DBMHardwareVertexProcessing, 0x00000000, vs | BF_STATIC, false, kSoftware, D3DPOOL_MANAGED},
        {rend::DBMSoftwareVertexProcessing, 0x01010000, vs | BF_STATIC, false, kSoftware, D3DPOOL_MANAGED},
        {rend::DBMHardwareVertexProcessing, 0x01010000, vs | BF_DYNAMIC, false, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC,
            D3DPOOL_DEFAULT},
        {rend::DBMSoftwareVertexProcessing, 0x01010000, vs | BF_DYNAMIC, false, kSoftware | D3DUSAGE_DYNAMIC,
            D3DPOOL_SYSTEMMEM},
        {rend::DBMHardwareVertexProcessing, 0x00000000, BF_DYNAMIC, false, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC,
            D3DPOOL_DEFAULT},
        {rend::DBMMixedVertexProcessing, 0x01010000, vs | BF_STATIC, true, kSoftware, D3DPOOL_MANAGED},
        {rend::DBMMixedVertexProcessing, 0x01010000, vs | BF_DYNAMIC, true, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC,
            D3DPOOL_SYSTEMMEM},
        {rend::DBMSoftwareVertexProcessing, 0x01010000, vs | BF_DYNAMIC, true, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC,
            D3DPOOL_DEFAULT},
    };
    for (const Case& c : cases) {
        // Set before the block is made, since usage and pool are derived from these values.
        renderer->behaviour = c.behaviour;
        renderer->vertexShaderVersion = c.shaderVersion;
        // Copied out of the buffer inside the branches, because block and buffer end with their
        // branch.
        DWORD usage = 0;
        D3DPOOL pool = D3DPOOL_DEFAULT;
        if (c.index) {
            IndexBlock block = closedIndex(c.blockFormat, 0, 6);
            ASSERT_TRUE(fill(block, 1));
            usage = bufferOf(block.get())->usage;
            pool = bufferOf(block.get())->pool;
        } else {
            VertexBlock block = closedVertex(c.blockFormat, kPosition, 4);
            ASSERT_TRUE(fill(block, 1));
            usage = bufferOf(block.get())->usage;
            pool = bufferOf(block.get())->pool;
            // A buffer for vertex shaders is made without a fixed-function format code, so 0 is
            // expected; other position blocks keep 0x002.
            EXPECT_EQ(bufferOf(block.get())->format, (c.blockFormat & vs) ? 0u : 0x002u);
        }
        EXPECT_EQ(usage, c.usage) << c.behaviour << " " << c.blockFormat << " " << c.index;
        EXPECT_EQ(pool, c.pool) << c.behaviour << " " << c.blockFormat << " " << c.index;
    }
}

}  // namespace
}  // namespace tarvos::test
