/*
 * Checks the behaviour of single vertex and index blocks: the device format derived from an engine
 * format, how often a block may be written, when a lock is refused and which bytes it may touch.
 * Most tests declare blocks between open and close, fill or lock them, then compare the recording
 * buffer with the expected bytes and flags. The range checks share one template, which takes a
 * function that makes a block between two neighbours and one that finds its first byte.
 */
#include "tests/rend/dx8/BlockFixture.h"

#include "rend/api/EngineVertexFormat.h"

#include <cstring>
#include <functional>

namespace tarvos::test {
namespace {

using rend::BF_DYNAMIC;
using rend::BF_SEMISTATIC;
using rend::BF_STATIC;

TEST(VertexFormatTest, NativeCodesAndStridesFollowTheElements) {
    struct Case {
        unsigned int format, nativeFormat, stride;
    };
    // The stride is the sum of the elements: position 12, normal 12, diffuse 4 and specular 4 give
    // 32, and their codes 0x002, 0x010, 0x040 and 0x080 give 0x0D2. The number of texture sets
    // sits at bit 8. The float count of each set is a two-bit code from bit 16 on, so one float,
    // code 3, in set 1 is 3 << 18 = 0xC0000.
    const Case cases[] = {
        {0x1, 0x002, 12}, {0x4, 0x004, 16}, {0x1 | 0x400000, 0x00A, 20},  // position with two weights
        {0x1 | 0x1000000, 0x00E, 28},                                     // four weights: 0x002 | 0x00C
        {0x1 | 0x20000000, 0x006, 16},                                    // the extra element
        {0x1 | 0x10 | 0x40 | 0x100, 0x0D2, 32},                           // normal, diffuse, specular
        {0x1 | 0x400, 0x102, 20},                                         // set 0 of two floats: size code 0, TEX1
        {0x1 | 0x200, 0x30102, 16},                                       // one float
        {0x1 | 0x800, 0x10102, 24},                                       // three floats
        {0x1 | 0x2000000, 0x20102, 28},                                   // four floats
        {0x1 | 0x1000, 0xC0102, 16},                                      // set 1 of one float
        {0x1 | 0x200 | 0x400 | 0x800, 0x30102, 16},                       // the smallest size bit wins
        {0x1 | 0x400 | 0x2000 | 0x10000, 0x302, 36},                      // TEX3
        {0x1 | 0x400 | 0x2000 | 0x10000 | 0x80000, 0x402, 44},
        {0x1 | 0x80000, 0x102, 20},                                            // one set counts as TEX1 whichever it is
        {0x1 | 0x2 | 0x8 | 0x20 | 0x80 | 0x40000000 | 0x80000000, 0x002, 12},  // bits without an element
    };
    for (const Case& c : cases) {
        const rend::NATIVEVERTEXINFO info = rend::nativeVertexInfo(c.format);
        EXPECT_EQ(info.nativeFormat, c.nativeFormat) << std::hex << c.format;
        EXPECT_EQ(info.nativeStride, c.stride) << std::hex << c.format;
        EXPECT_EQ(info.engineStride, c.stride) << std::hex << c.format;
    }
    // Adding no bytes is not the same as being compatible: 0x2 and 0x8 leave the stride at 12
    // above, yet each makes the format incompatible, while 0x20, 0x80 and 0x80000000 do not.
    EXPECT_FALSE(rend::isEngineFormatCompatible(0x1 | 0x2));
    EXPECT_FALSE(rend::isEngineFormatCompatible(0x1 | 0x8));
    EXPECT_TRUE(rend::isEngineFormatCompatible(0x1 | 0x20 | 0x80 | 0x80000000));
}

TEST_F(BlockTest, ABlockKnowsItsFormatsAndSizes) {
    open();
    // Position, diffuse and one set of two floats take 12 + 4 + 8 = 24 bytes, so 5 vertices take
    // 120. The device code is 0x002 | 0x040 | 0x100 = 0x142.
    VertexBlock vertices = vertex(BF_STATIC, 0x1 | 0x40 | 0x400, 5);
    // Index format 1 means 32-bit indexes and 0 means 16-bit ones, as the strides of 4 and 2 show.
    IndexBlock wide = index(BF_STATIC, 1, 6);
    IndexBlock narrow = index(BF_STATIC, 0, 6);
    close();
    rend::IDX8VertexBlockImpl* impl = implOf(vertices.get());
    EXPECT_EQ(impl->getVertexStride(), 24u);
    EXPECT_EQ(impl->getVertexStrideNative(), 24u);
    EXPECT_EQ(impl->getSizeBytes(), 120u);
    EXPECT_EQ(impl->getVertexFormatNative(), 0x142u);
    EXPECT_EQ(vertices->getNumVertices(), 5u);
    EXPECT_EQ(implOf(wide.get())->getIndexStride(), 4u);
    EXPECT_EQ(implOf(wide.get())->getIndexFormat(), 1u);
    EXPECT_EQ(implOf(narrow.get())->getIndexStride(), 2u);
    EXPECT_EQ(implOf(narrow.get())->getIndexFormat(), 0u);
    ASSERT_TRUE(fill(wide, 1));
    ASSERT_TRUE(fill(narrow, 1));
    EXPECT_EQ(bufferOf(wide.get())->format, D3DFMT_INDEX32);
    EXPECT_EQ(bufferOf(narrow.get())->format, D3DFMT_INDEX16);
    EXPECT_EQ(vertices->queryInterface(rend::IID_IVertexBlock), vertices.get());
    // A query for an interface the block does not have gives null; bytesOf relies on this to tell
    // system-memory blocks from the others.
    EXPECT_EQ(vertices->queryInterface(rend::IID_IDX8SysmemVertexBlockImpl), nullptr);
    EXPECT_EQ(wide->queryInterface(rend::IID_IDX8VertexBlockImpl), nullptr);
}

TEST_F(BlockTest, AStaticBlockTakesOneUpdateASemiStaticOneAnyNumber) {
    open();
    VertexBlock once = vertex(BF_STATIC, kDiffuse, 4);
    VertexBlock often = vertex(BF_SEMISTATIC, kDiffuse, 4);
    IndexBlock indexOnce = index(BF_STATIC, 0, 8);
    close();
    const unsigned char bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    void* data = nullptr;
    // Offset 0 and size 0 cover the whole block, here 16 bytes. That one write uses up a static
    // block, so a later update or lock is refused, and the refused lock leaves the data pointer
    // null.
    EXPECT_TRUE(once->update(bytes, 0, 0));
    EXPECT_FALSE(once->update(bytes, 0, 0));
    EXPECT_FALSE(once->lock(&data, 0, 0));
    EXPECT_EQ(data, nullptr);
    EXPECT_TRUE(indexOnce->update(bytes, 0, 0));
    EXPECT_FALSE(indexOnce->update(bytes, 0, 0));
    for (unsigned char round = 0; round < 3; ++round) {
        unsigned char mine[16];
        std::memset(mine, 0x40 + round, sizeof mine);
        ASSERT_TRUE(often->update(mine, 0, 0));
        RecordingBuffer* buffer = bufferOf(often.get());
        // Read anew in each round, so the comparison holds even if an update places the block
        // elsewhere in its buffer.
        const unsigned int start = implOf(often.get())->getStartIndex() * 4;
        EXPECT_EQ(std::memcmp(buffer->bytes.data() + start, mine, sizeof mine), 0);
    }
}

TEST_F(BlockTest, ALockWaitsForTheClusterBracketToClose) {
    open("Level");
    VertexBlock vertices = vertex(BF_STATIC, kPosition, 4);
    IndexBlock indexes = index(BF_STATIC, 0, 6);
    void* data = nullptr;
    // A refused lock must not count as a static block's single write, or the fills after close
    // would fail.
    EXPECT_FALSE(vertices->lock(&data, 0, 0));
    EXPECT_FALSE(indexes->lock(&data, 0, 0));
    close();
    EXPECT_TRUE(fill(vertices, 1));
    EXPECT_TRUE(fill(indexes, 1));
    // Reopened, the cluster's blocks wait again; a block of another cluster does not.
    open("Other");
    VertexBlock other = vertex(BF_SEMISTATIC, kPosition, 4);
    close();
    open("Level");
    EXPECT_TRUE(fill(other, 2));
    close();
}

// Update and lock ranges of a 100-byte block (25 diffuse colours) placed between two others, whose bytes
// must stay as they are: size 0 covers the offset to the end, a range past the end is refused.
struct RangeCase {
    // The last field is the number of bytes of the block that must hold the new value afterwards,
    // 0 for a refused range.
    unsigned int offset, size;
    bool accepted;
    unsigned int copied;
};
// With size 0 the range runs from the offset to the end, so offset 40 covers 60 bytes; offset 100
// leaves nothing and is refused. In the last row offset plus size wraps around in 32 bits to 16,
// so a plain test of the sum against 100 would let it pass.
const RangeCase kRanges[] = {
    {0, 0, true, 100},
    {40, 0, true, 60},
    {96, 4, true, 4},
    {100, 0, false, 0},
    {100, 4, false, 0},
    {90, 20, false, 0},
    {0, 104, false, 0},
    {0xFFFFFFF0u, 32, false, 0},
};

// Runs each range once through update and once through lock, with a fresh block each time because
// a static block takes only one write. It then counts the changed bytes in the block and around
// it. The function that finds the bytes needs memory that already exists, so the one that makes
// the block must fill a neighbour first.
template <class Block>
void checkRanges(const std::function<Block()>& make, const std::function<unsigned char*(Block&)>& bytesOf) {
    for (const RangeCase& range : kRanges) {
        for (bool useUpdate : {true, false}) {
            Block block = make();
            ASSERT_NE(block.get(), nullptr);
            unsigned char* memory = bytesOf(block);
            ASSERT_NE(memory, nullptr);
            // For size 0 the source holds the full 100 bytes, enough for any offset. A refused
            // range gets a source of its stated size.
            std::vector<unsigned char> source(range.size ? range.size : 100, 0x11);
            bool accepted = false;
            if (useUpdate) {
                accepted = block->update(source.data(), range.offset, range.size);
            } else {
                void* data = nullptr;
                accepted = block->lock(&data, range.offset, range.size);
                // For size 0 the write must stop at the end of the block: 100 - 40 = 60 bytes for
                // offset 40. Anything longer would change the neighbour and fail the scan below.
                if (accepted)
                    std::memset(data, 0x11, range.size ? range.size : 100 - range.offset);
            }
            EXPECT_EQ(accepted, range.accepted) << range.offset << " " << range.size << " update " << useUpdate;
            // The block sits between two 16-byte neighbours.
            unsigned int copied = 0;
            // Starts 16 bytes before the block and ends 16 bytes after it, which is the size of
            // each neighbour. The value 0x11 can come only from this write, since the makers fill
            // with 0.
            for (int i = -16; i < 116; ++i)
                if (memory[i] == 0x11) {
                    EXPECT_TRUE(i >= 0 && i < 100 && range.accepted) << "byte " << i;
                    ++copied;
                }
            EXPECT_EQ(copied, range.copied) << range.offset << " " << range.size << " update " << useUpdate;
        }
    }
}

// The bytes of a block in its mapper's buffer or memory.
unsigned char* bytesOf(rend::IDX8VertexBlockImpl* impl) {
    auto* sysmem =
        static_cast<rend::IDX8SysmemVertexBlockImpl*>(impl->queryInterface(rend::IID_IDX8SysmemVertexBlockImpl));
    unsigned char* base = sysmem ? sysmem->getDX8SysMemVertexBuffer()
                                 : static_cast<RecordingBuffer*>(impl->getDX8VertexBuffer())->bytes.data();
    return base + impl->getStartIndex() * impl->getVertexStrideNative();
}
// The index counterpart scales by the index stride: a 16-bit block that starts at index 8 begins
// at byte 16.
unsigned char* bytesOf(rend::IDX8IndexBlockImpl* impl) {
    auto* sysmem =
        static_cast<rend::IDX8SysmemIndexBlockImpl*>(impl->queryInterface(rend::IID_IDX8SysmemIndexBlockImpl));
    unsigned char* base = sysmem ? sysmem->getDX8SysmemIndexBuffer()
                                 : static_cast<RecordingIndexBuffer*>(impl->getDX8IndexBuffer())->bytes.data();
    return base + impl->getStartIndex() * impl->getIndexStride();
}

TEST_F(BlockTest, LocksAndUpdatesStayInsideTheBlock) {
    struct Kind {
        const char* name;
        unsigned int blockFormat;
    };
    std::vector<VertexBlock> keep;
    std::vector<IndexBlock> keepIndexes;
    // Semi-static vertex blocks have buffers of their own, so the device itself stops them at the edge.
    for (const Kind kind : {Kind{"static vertex", BF_STATIC}, Kind{"system-memory vertex", rend::BF_SYSTEM_MEMORY_ONLY},
             Kind{"static system-memory vertex", BF_STATIC | rend::BF_SYSTEM_MEMORY_ONLY}}) {
        SCOPED_TRACE(kind.name);
        checkRanges<VertexBlock>(
            [&] {
                open();
                VertexBlock before = vertex(kind.blockFormat, kDiffuse, 4);
                VertexBlock block = vertex(kind.blockFormat, kDiffuse, 25);
                VertexBlock after = vertex(kind.blockFormat, kDiffuse, 4);
                close();
                // The first lock of a neighbour makes the shared buffer.
                fill(before, 0);
                // The neighbours would otherwise end with this function; holding them keeps the
                // bytes on both sides part of live blocks while the range is checked.
                keep.push_back(before);
                keep.push_back(after);
                return block;
            },
            [&](VertexBlock& block) { return bytesOf(implOf(block.get())); });
    }
    for (const Kind kind : {Kind{"static index", BF_STATIC}, Kind{"semi-static index", BF_SEMISTATIC},
             Kind{"system-memory index", rend::BF_SYSTEM_MEMORY_ONLY}}) {
        SCOPED_TRACE(kind.name);
        checkRanges<IndexBlock>(
            [&] {
                open();
                // Counts chosen to give the byte sizes that checkRanges expects: 8 indexes of 2
                // bytes are 16, and 50 are 100.
                IndexBlock before = index(kind.blockFormat, 0, 8);
                IndexBlock block = index(kind.blockFormat, 0, 50);
                IndexBlock after = index(kind.blockFormat, 0, 8);
                close();
                fill(before, 0);
                keepIndexes.push_back(before);
                keepIndexes.push_back(after);
                return block;
            },
            [&](IndexBlock& block) { return bytesOf(implOf(block.get())); });
    }
}

TEST_F(BlockTest, TwoDynamicBlocksOfOneMapperTakeConsecutiveRangesInAFrame) {
    open();
    VertexBlock first = vertex(BF_DYNAMIC, kDiffuse, 10);
    VertexBlock second = vertex(BF_DYNAMIC, kDiffuse, 5);
    close();
    // The ranges below are consecutive only because both blocks draw on the same ring.
    ASSERT_EQ(implOf(first.get())->getMapper(), implOf(second.get())->getMapper());
    renderer->frame = 1;
    ASSERT_TRUE(fill(first, 0xA1));
    ASSERT_TRUE(fill(second, 0xB2));
    EXPECT_EQ(implOf(first.get())->getStartIndex(), 0u);
    EXPECT_EQ(implOf(first.get())->getEndIndex(), 9u);
    EXPECT_EQ(implOf(second.get())->getStartIndex(), 10u);
    EXPECT_EQ(implOf(second.get())->getEndIndex(), 14u);
    // The first block ends at byte 10 * 4 - 1 = 39 and the second covers 40 to 59. The first must
    // still be intact, since a later lock in the same frame appends and does not discard.
    const std::vector<unsigned char>& bytes = bufferOf(first.get())->bytes;
    EXPECT_EQ(bytes[0], 0xA1);
    EXPECT_EQ(bytes[39], 0xA1);
    EXPECT_EQ(bytes[40], 0xB2);
    EXPECT_EQ(bytes[59], 0xB2);
}

TEST_F(BlockTest, ADynamicIndexLockLargerThanTheRingIsRefused) {
    IndexBlock indexes = closedIndex(BF_DYNAMIC, 0, 16);
    void* data = nullptr;
    // The limit is the ring's 1,048,576 bytes and not the 16 indexes of the block. One 16-bit
    // index more is refused, while a lock of exactly the ring's size is accepted.
    EXPECT_FALSE(indexes->lock(&data, 0, 1048576 + 2));
    EXPECT_EQ(data, nullptr);
    ASSERT_TRUE(indexes->lock(&data, 0, 1048576));
    indexes->unlock();
    // The next lock no longer fits behind the first and starts the ring again.
    ASSERT_TRUE(indexes->lock(&data, 0, 64));
    EXPECT_EQ(bufferOf(indexes.get())->lockFlags, D3DLOCK_DISCARD);
    EXPECT_EQ(implOf(indexes.get())->getStartIndex(), 0u);
    indexes->unlock();
    ASSERT_TRUE(indexes->lock(&data, 0, 64));
    EXPECT_EQ(bufferOf(indexes.get())->lockFlags, D3DLOCK_NOOVERWRITE);
    // The frame number stays the same throughout, so this lock appends behind the 64 bytes before
    // it: 64 / 2 = index 32.
    EXPECT_EQ(implOf(indexes.get())->getStartIndex(), 32u);
    indexes->unlock();
}

TEST_F(BlockTest, AFormatWithoutDeviceLayoutGetsStagingMemoryAndNeverReachesTheBuffer) {
    VertexBlock block = closedVertex(BF_SEMISTATIC, kPositionWithNonNative, 4);
    rend::IDX8VertexBlockImpl* impl = implOf(block.get());
    EXPECT_EQ(impl->getSizeBytes(), 48u);
    // Lock hands out the block's own staging memory, and unlock fails because it cannot convert
    // the vertices for the device. The second round shows that a failed unlock does not stop the
    // block from being locked again.
    for (int round = 0; round < 2; ++round) {
        void* data = nullptr;
        ASSERT_TRUE(block->lock(&data, 0, 0));
        EXPECT_EQ(data, impl->getVertices());
        std::memset(data, 0x5A, 48);  // the whole staging memory is the caller's
        log.clear();
        EXPECT_FALSE(block->unlock(false));
        EXPECT_EQ(log.errors(), std::vector<std::string>{"vertex format conversion not suppported."});
    }
    RecordingBuffer* buffer = bufferOf(block.get());
    ASSERT_NE(buffer, nullptr);
    // The buffer is made but never locked, so its bytes are still zero.
    EXPECT_EQ(buffer->locks, 0);
    EXPECT_TRUE(std::all_of(buffer->bytes.begin(), buffer->bytes.end(), [](unsigned char b) { return b == 0; }));
    const unsigned char source[48] = {};
    // Update needs the same conversion and fails too; afterwards the block has no staging memory
    // and does not report that it contains data.
    EXPECT_FALSE(block->update(source, 0, 0));
    EXPECT_EQ(impl->getVertices(), nullptr);
    EXPECT_FALSE(impl->containsData());
}

}  // namespace
}  // namespace tarvos::test
