/*
 * Exercises the block manager on a recording device: which blocks share a buffer, how long
 * clusters live, and how their contents are cached, reloaded and counted. Blocks are created
 * between open() and close(), where a mapper gives them their range of a common buffer. Filling a
 * block through lock and unlock then brings the device buffer into being, which closes the mapper
 * to newcomers. Tests therefore fill blocks before they look at buffers, counts or files. Those
 * concerned with files put an in-memory archive or fake caches behind the global file slots.
 */
#include "tests/rend/dx8/BlockFixture.h"

#include "io/file/CacheManager.h"
#include "io/file/FileManager.h"
#include "io/file/StreamHelpers.h"
#include "rend/dx8/AllocationData.h"
#include "rend/dx8/PCDX8VertexBlockMapper.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeCaches.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {
namespace {

using rend::BF_DYNAMIC;
using rend::BF_NATIVE_SYSTEM_MEMORY;
using rend::BF_SEMISTATIC;
using rend::BF_STATIC;

TEST_F(BlockTest, BlocksAreMadeOnlyInsideAClusterBracket) {
    EXPECT_EQ(manager->createVertexBlock(BF_STATIC, kPosition, 4), nullptr);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"beginBlockCluster() was called before"});
    // Cleared to show that the index path refuses without adding a message, unlike the vertex
    // path.
    log.clear();
    EXPECT_EQ(manager->createIndexBlock(BF_STATIC, rend::IndexFormat16, 6), nullptr);
    EXPECT_TRUE(log.errors().empty());
    // An earlier bracket does not help once it is closed; creation depends on one being open at
    // that moment.
    open();
    close();
    EXPECT_EQ(manager->createVertexBlock(BF_STATIC, kPosition, 4), nullptr);
}

TEST_F(BlockTest, BlocksShareAMapperByFormatsAndRoom) {
    open("Level");
    VertexBlock static1 = vertex(BF_STATIC, kPosition, 4);
    VertexBlock static2 = vertex(BF_STATIC, kPosition, 4);
    // The memory flag alone is enough to separate this block from static1: the block formats must
    // be equal as a whole, not just in their static bit.
    VertexBlock readable = vertex(BF_STATIC | BF_NATIVE_SYSTEM_MEMORY, kPosition, 4);
    VertexBlock otherFormat = vertex(BF_STATIC, kDiffuse, 4);
    // Semi-static vertex blocks get a mapper each, even with equal formats, whereas the
    // semi-static index blocks below share one.
    VertexBlock semi1 = vertex(BF_SEMISTATIC, kPosition, 4);
    VertexBlock semi2 = vertex(BF_SEMISTATIC, kPosition, 4);
    VertexBlock dynamic1 = vertex(BF_DYNAMIC, kPosition, 4);
    // Size does not part dynamic blocks: 400000 positions of 12 bytes come to 4800000 bytes, and
    // the block still joins dynamic1's mapper.
    VertexBlock dynamic2 = vertex(BF_DYNAMIC, kPosition, 400000);
    IndexBlock semiIndex1 = index(BF_SEMISTATIC, 0, 6);
    IndexBlock semiIndex2 = index(BF_SEMISTATIC, 0, 6);
    IndexBlock wideIndex = index(BF_SEMISTATIC, 1, 6);
    close();
    auto mapper = [](VertexBlock& block) { return implOf(block.get())->getMapper(); };
    auto indexMapper = [](IndexBlock& block) { return implOf(block.get())->getMapper(); };
    EXPECT_EQ(mapper(static1), mapper(static2));
    EXPECT_NE(mapper(readable), mapper(static1));
    EXPECT_NE(mapper(otherFormat), mapper(static1));
    EXPECT_NE(mapper(semi1), mapper(semi2));
    EXPECT_EQ(mapper(dynamic1), mapper(dynamic2));
    EXPECT_EQ(indexMapper(semiIndex1), indexMapper(semiIndex2));
    EXPECT_NE(indexMapper(wideIndex), indexMapper(semiIndex1));
    // The first index block holds indexes 0 to 5 of the shared buffer, so the second starts at 6.
    EXPECT_EQ(implOf(semiIndex2.get())->getStartIndex(), 6u);
    // A mapper whose buffer exists takes no more blocks.
    ASSERT_TRUE(fill(static1, 1));
    // The same name leads back to the existing cluster, so what keeps this block from static1's
    // mapper is its buffer and not a new cluster.
    open("Level");
    VertexBlock late = vertex(BF_STATIC, kPosition, 4);
    close();
    EXPECT_NE(mapper(late), mapper(static1));
    // Blocks of different clusters never share.
    VertexBlock elsewhere = closedVertex(BF_DYNAMIC, kPosition, 4, "Other");
    EXPECT_NE(mapper(elsewhere), mapper(dynamic1));
}

TEST_F(BlockTest, AReopenedClusterKeepsItsFixedSizes) {
    // 120 bytes of static vertices are room for 10 positions of 12 bytes. The index size of 0
    // fixes nothing.
    manager->beginBlockCluster("Fixed", 120, 0, "second");
    VertexBlock block = vertex(BF_STATIC, kPosition, 5);
    close();
    ASSERT_NE(block.get(), nullptr);
    rend::IDX8BlockClusterImpl* cluster = implOf(block.get())->getMapper()->getCluster();
    // Repeating the size, or passing 0 for it, is accepted in silence; a different non-zero size
    // is what gets refused.
    manager->beginBlockCluster("Fixed", 120, 0, "");
    close();
    manager->beginBlockCluster("Fixed", 0, 0, "");
    close();
    EXPECT_TRUE(log.errors().empty());
    // The refused sizes do not refuse the bracket. It is open, and the three blocks below are made
    // in it under the old size.
    manager->beginBlockCluster("Fixed", 240, 8, "");
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Resizing static vertex buffer size in cluster is not allowed",
                                "Resizing static index buffer size in cluster is not allowed"}));
    EXPECT_EQ(cluster->getGlobalStaticVertexBufferSize(), 120u);
    // The fixed size holds 10 positions: a block of 5 joins the first, one of 10 gets a mapper of its own, a
    // block of 11 fits none.
    VertexBlock fits = vertex(BF_STATIC, kPosition, 5);
    VertexBlock full = vertex(BF_STATIC, kPosition, 10);
    VertexBlock over = vertex(BF_STATIC, kPosition, 11);
    close();
    ASSERT_NE(fits.get(), nullptr);
    ASSERT_NE(full.get(), nullptr);
    EXPECT_EQ(implOf(fits.get())->getMapper(), implOf(block.get())->getMapper());
    EXPECT_NE(implOf(full.get())->getMapper(), implOf(block.get())->getMapper());
    EXPECT_EQ(over.get(), nullptr);
    ASSERT_TRUE(fill(block, 1));
    EXPECT_EQ(bufferOf(block.get())->bytes.size(), 120u);
}

TEST_F(BlockTest, TheLastBlockEndsANamedClusterButNotTheDefaultOne) {
    // The count is global to the program, so the checks are made relative to its value at the
    // start.
    const int before = rend::g_d3dVertexBufferCount;
    VertexBlock named = closedVertex(BF_STATIC, kPosition, 4, "Level");
    VertexBlock unnamed = closedVertex(BF_STATIC, kPosition, 4);
    ASSERT_TRUE(fill(named, 1));
    ASSERT_TRUE(fill(unnamed, 1));
    EXPECT_EQ(rend::g_d3dVertexBufferCount, before + 2);
    named.reset();
    EXPECT_EQ(rend::g_d3dVertexBufferCount, before + 1);
    RecordingBuffer* kept = bufferOf(unnamed.get());
    // A reference of the test's own keeps the buffer object readable after its block is gone, and
    // lets Release() below report how many others remain.
    kept->AddRef();
    unnamed.reset();
    EXPECT_EQ(rend::g_d3dVertexBufferCount, before + 1);
    EXPECT_EQ(kept->Release(), 1u);  // the default cluster's mapper still holds it
    // A new cluster of the old name starts empty.
    VertexBlock again = closedVertex(BF_STATIC, kPosition, 4, "Level");
    EXPECT_EQ(implOf(again.get())->getStartIndex(), 0u);
    // Released first, so that the buffer still counted afterwards is the default cluster's, which
    // goes with the manager.
    again.reset();
    manager.reset();
    EXPECT_EQ(rend::g_d3dVertexBufferCount, before);
}

TEST_F(BlockTest, ABlockReleasedAfterItsManagerTouchesNothingOfIt) {
    // Ends the manager under a filled block, then goes at the buffer that went with its cluster every way a
    // block has: a lock, the native lock its caching goes through, an unlock.
    const auto outliveManager = [this](auto block) {
        // The block must be filled first, otherwise there would be no buffer for the manager to
        // take away. The block is passed by value from a temporary, so this parameter holds the
        // last reference.
        ASSERT_TRUE(fill(block, 1));
        manager.reset();
        void* data = nullptr;
        EXPECT_FALSE(block->lock(&data, 0, 0)) << "its buffer went with its cluster";
        EXPECT_FALSE(implOf(block.get())->nativeLock(&data, 0, 0));
        EXPECT_EQ(data, nullptr);
        // The result does not matter here. The call has to cope with a buffer that is gone and a
        // lock that was refused.
        unlockOf(block.get());
        // Runs the block's own clean-up while no manager exists, the order the test is about.
        block.reset();
    };
    struct Row {
        const char* name;
        bool index;
        unsigned int format;
    };
    for (const Row& row : {Row{"static vertices", false, BF_STATIC}, Row{"dynamic vertices", false, BF_DYNAMIC},
             Row{"static indices", true, BF_STATIC}, Row{"dynamic indices", true, BF_DYNAMIC}}) {
        SCOPED_TRACE(row.name);
        if (row.index)
            outliveManager(closedIndex(row.format, 0, 6));
        else
            outliveManager(closedVertex(row.format, kPosition, 4));
        // The row just run destroyed the manager, and the next one needs it to create its block.
        manager = std::make_unique<rend::DX8BlockManager>(renderer.get());
    }
}

// Block tests with an in-memory archive as the base file system, so that written files can be
// inspected by path.
class BlockFilesTest : public BlockTest {
protected:
    // mDisk is declared last but is ready here, since the constructor's body runs after all
    // members have been built.
    BlockFilesTest() { mFiles->setBaseSystem(mDisk.get()); }
    SmartPtr<quor::tal2::io::FileManager> mFiles{new quor::tal2::io::FileManager()};
    ScopedSlot<quor::tal2::io::IFileManager*> mFileSlot{quor::tal2::io::fileManager, mFiles.get()};
    SmartPtr<FakeArchive> mDisk{new FakeArchive()};
};

TEST_F(BlockFilesTest, ReleasingWithStaticBlocksLeavesAnEmptyBlockCache) {
    // With dynamic blocks alone the release writes no cache file. The static block further down is
    // what makes the file appear.
    VertexBlock moving = closedVertex(BF_DYNAMIC, kPosition, 4, "Effects");
    ASSERT_TRUE(fill(moving, 1));
    EXPECT_TRUE(manager->validate(false));
    EXPECT_FALSE(mDisk->has("cache/block.dat"));
    EXPECT_TRUE(manager->validate(true));

    VertexBlock still = closedVertex(BF_STATIC, kPosition, 4, "Level");
    ASSERT_TRUE(fill(still, 1));
    manager->validate(false);
    ASSERT_TRUE(mDisk->has("cache/block.dat"));
    EXPECT_EQ(mDisk->content("cache/block.dat"), "");
    manager->validate(true);
    EXPECT_EQ(mDisk->content("cache/block.dat"), "");
}

// A cachable cluster's blocks come back from its cache file through the multi-streamer, locked until the load
// ends; a load that cannot run leaves no block locked.
TEST_F(BlockTest, ALoadedClusterReadsItsBlocksBackFromItsCacheFile) {
    tarvos::test::FakeCaches caches;
    open("Level");
    VertexBlock vertices = vertex(BF_SEMISTATIC, kPosition, 2);
    IndexBlock indexes = index(BF_SEMISTATIC, 1, 3);
    close();
    ASSERT_TRUE(fill(vertices, 0xAB));
    ASSERT_TRUE(fill(indexes, 0xCD));
    rend::IDX8BlockClusterImpl* cluster = implOf(vertices.get())->getMapper()->getCluster();
    EXPECT_EQ(cluster->beginLoad(), nullptr);  // nothing cached yet
    // Saving works for cachable clusters alone, so this has to come before save().
    cluster->setCachable(true);
    ASSERT_TRUE(cluster->save());
    ASSERT_TRUE(cluster->validate());
    // Overwrites both blocks with other bytes. Finding 0xAB and 0xCD again afterwards then proves
    // that the load wrote them.
    ASSERT_TRUE(fill(vertices, 0x11));
    ASSERT_TRUE(fill(indexes, 0x22));

    SmartPtr<quor::tal2::io::IAsyncResult> loading(cluster->beginLoad());
    ASSERT_NE(loading.get(), nullptr);
    EXPECT_TRUE(loading->isCompleted());
    EXPECT_TRUE(cluster->endLoad(loading.get()));
    const std::vector<unsigned char>& vertexBytes = bufferOf(vertices.get())->bytes;
    const std::vector<unsigned char>& indexBytes = bufferOf(indexes.get())->bytes;
    // Compares just the blocks' own ranges, 2 positions of 12 bytes and 3 indexes of 4 bytes, as
    // the buffers may be longer.
    EXPECT_EQ(std::vector<unsigned char>(vertexBytes.begin(), vertexBytes.begin() + 24),
        std::vector<unsigned char>(24, 0xAB));
    EXPECT_EQ(std::vector<unsigned char>(indexBytes.begin(), indexBytes.begin() + 12),
        std::vector<unsigned char>(12, 0xCD));
    // The null that beginLoad() returns on failure can be passed straight on; it counts as a
    // failed load.
    EXPECT_FALSE(cluster->endLoad(nullptr));

    // A file shorter than its blocks: the batch refuses the reads past its end, so the load does not start.
    caches.cache->put("Level", std::vector<unsigned char>(8, 0));
    EXPECT_EQ(cluster->beginLoad(), nullptr);
    EXPECT_TRUE(fill(vertices, 0x33));  // not left locked
    EXPECT_TRUE(fill(indexes, 0x44));
}

TEST_F(BlockFilesTest, AllocationDataReadsBackAsWritten) {
    // The directory is passed with its closing slash, because the file name is appended to it
    // directly.
    ASSERT_TRUE(rend::writeAllocationData("levels/city/", 1572864, 0));
    rend::AllocationData data;
    ASSERT_TRUE(rend::readAllocationData("levels/city/", data));
    EXPECT_EQ(data.staticVertexBytes, 1572864u);
    EXPECT_EQ(data.staticIndexBytes, 0u);
    // Two 32-bit numbers, lowest byte first, vertex size before index size: 1572864 is 0x180000,
    // hence the bytes 00 00 18 00.
    EXPECT_EQ(mDisk->content("levels/city/allocationdata.dat"), std::string("\x00\x00\x18\x00\x00\x00\x00\x00", 8));
    mDisk->add("levels/short/allocationdata.dat", "abc");
    log.clear();
    EXPECT_FALSE(rend::readAllocationData("levels/short/", data));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"levels/short/allocationdata.dat: shorter than its 8 bytes"});
    EXPECT_FALSE(rend::readAllocationData("levels/none/", data));
}

TEST_F(BlockFilesTest, ACachableClusterSavesItsBlocksBehindAHeaderThatValidateReadsBack) {
    SmartPtr<quor::tal2::io::CacheManager> cache{new quor::tal2::io::CacheManager()};
    // Puts the real cache manager on the in-memory archive, so that the saved bytes can be checked
    // one by one.
    cache->setFileSystem(mDisk.get());
    ScopedSlot<quor::tal2::io::ICacheManager*> cacheSlot{quor::tal2::io::cacheManager, cache.get()};
    open("Level");
    VertexBlock vertices = vertex(BF_STATIC, kPosition, 2);
    IndexBlock indexes = index(BF_STATIC, 1, 3);
    close();
    ASSERT_TRUE(fill(vertices, 0xAB));
    ASSERT_TRUE(fill(indexes, 0xCD));
    rend::IDX8BlockClusterImpl* cluster = implOf(vertices.get())->getMapper()->getCluster();
    EXPECT_FALSE(cluster->save());
    cluster->setCachable(true);
    ASSERT_TRUE(cluster->save());
    const std::string file = mDisk->content("Cache/Level.cache");
    // A count of 4 bytes, two headers of 12 bytes, then 24 bytes of vertices and 12 of indexes, 64
    // in all.
    ASSERT_EQ(file.size(), 4u + 24u + 24u + 12u);
    auto word = [&](std::size_t at) {
        return quor::tal2::io::decodeLE<unsigned int>(reinterpret_cast<const unsigned char*>(file.data() + at));
    };
    EXPECT_EQ(word(0), 2u);
    EXPECT_EQ(word(4), 0x002u);  // the vertex block: native format, block format, native size
    EXPECT_EQ(word(8), unsigned(BF_STATIC));
    EXPECT_EQ(word(12), 24u);
    EXPECT_EQ(word(16), 1u);  // the index block: index format, block format, size
    EXPECT_EQ(word(24), 12u);
    // The contents follow the last header in block order: vertices from 4 + 24 = 28, indexes from
    // 28 + 24 = 52.
    EXPECT_EQ(file.substr(28, 24), std::string(24, '\xAB'));
    EXPECT_EQ(file.substr(52, 12), std::string(12, '\xCD'));
    EXPECT_TRUE(cluster->isCached());
    EXPECT_TRUE(cluster->validate());
    // The contents alone, 24 + 12; the count and headers are not part of the size.
    EXPECT_EQ(cluster->getSize(), 36u);
    EXPECT_TRUE(mDisk->has("Cache/Level.cache"));
    // A block more makes the cache stale.
    open("Level");
    VertexBlock more = vertex(BF_STATIC, kPosition, 1);
    close();
    // Still succeeds: a file that no longer matches the cluster's blocks is deleted rather than
    // reported as a failure.
    EXPECT_TRUE(cluster->validate());
    EXPECT_FALSE(mDisk->has("Cache/Level.cache"));
    // Unloading drops every buffer and leaves the cluster lost.
    ASSERT_TRUE(fill(more, 1));
    EXPECT_TRUE(cluster->unload());
    EXPECT_TRUE(cluster->isLost());
    EXPECT_EQ(bufferOf(vertices.get()), nullptr);
    EXPECT_EQ(bufferOf(more.get()), nullptr);
    EXPECT_EQ(bufferOf(indexes.get()), nullptr);
}

TEST_F(BlockTest, VertexStatisticsFollowBlocksAndBuffersAndIndexStatisticsStayZero) {
    {
        open("Level");
        VertexBlock still = vertex(BF_STATIC, kPosition, 10);
        VertexBlock semi = vertex(BF_SEMISTATIC, kPosition, 5);
        VertexBlock moving = vertex(BF_DYNAMIC, kPosition, 5);
        std::vector<IndexBlock> indexes;
        // format & 1 picks index format 1 for the static block and 0 for the other three.
        for (unsigned int format : {1u, 4u, 2u, 0x20u})  // static, semi-static, dynamic, system memory
            indexes.push_back(index(format, format & 1, 30));
        close();
        // Filled so that their buffers exist too; the zeros expected below are then not merely for
        // want of index buffers.
        for (IndexBlock& block : indexes)
            ASSERT_TRUE(fill(block, 9));
        ASSERT_TRUE(fill(still, 1));
        ASSERT_TRUE(fill(semi, 1));
        ASSERT_TRUE(fill(moving, 1));
        const rend::BlockStatistics& s = manager->statistics();
        // Static and semi-static figures are the blocks' own bytes, 10 * 12 and 5 * 12. The
        // dynamic figure is that of the whole shared buffer, 524288, although its one block needs
        // 60.
        EXPECT_EQ(s.getAllocSizeBytesStaticVertexBlocks(), 120);
        EXPECT_EQ(s.getAllocSizeBytesSemiStaticVertexBlocks(), 60);
        EXPECT_EQ(s.getAllocSizeBytesDynamicVertexBlocks(), 524288);
        EXPECT_EQ(s.getNumStaticVertexBlocks(), 1);
        EXPECT_EQ(s.getNumSemiStaticVertexBlocks(), 1);
        EXPECT_EQ(s.getNumDynamicVertexBlocks(), 1);
        // The static and the semi-static block each have a buffer, and both are counted as static
        // ones.
        EXPECT_EQ(s.getNumStaticVertexBuffers(), 2);
        EXPECT_EQ(s.getNumDynamicVertexBuffers(), 1);
        for (int figure : {s.getAllocSizeBytesSysmemVertexBlocks(), s.getAllocSizeBytesStaticIndexBlocks(),
                 s.getAllocSizeBytesSemiStaticIndexBlocks(), s.getAllocSizeBytesDynamicIndexBlocks(),
                 s.getAllocSizeBytesSysmemIndexBlocks(), s.getNumStaticIndexBlocks(), s.getNumSemiStaticIndexBlocks(),
                 s.getNumDynamicIndexBlocks(), s.getNumStaticIndexBuffers(), s.getNumDynamicIndexBuffers()})
            EXPECT_EQ(figure, 0);
    }
    // All blocks gone: the cluster and its buffers went with them.
    const rend::BlockStatistics& s = manager->statistics();
    for (int figure :
        {s.getAllocSizeBytesDynamicVertexBlocks(), s.getNumStaticVertexBlocks(), s.getNumSemiStaticVertexBlocks(),
            s.getNumDynamicVertexBlocks(), s.getNumStaticVertexBuffers(), s.getNumDynamicVertexBuffers()})
        EXPECT_EQ(figure, 0);
}

}  // namespace
}  // namespace tarvos::test
