// Cell blocks in the renderer: the caches' memory, reuse after five frames, copies outside the terrain,
// filling a block from a geometry and drawing it. The server build has no caches.
#include "geom/terrain/patchdraw/PatchCell.h"
#include "geom/terrain/patchdraw/PatchCellCache.h"
#include "geom/terrain/patchdraw/PatchCellGeometry.h"
#include "tests/geom/terrain/patch/PatchTerrainFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quor::tal2::geom {
namespace {

using tarvos::test::FakeIndexBlock;
using tarvos::test::FakeVertexBlock;

// Checks how terrain cells get, fill and draw their vertex and index blocks, using a renderer that
// records its calls. A cell asks the cache for a block with getCellBlock, implement fills that
// block from a cell geometry and the terrain's heights, and draw binds and draws it. The cache's
// frame index decides when a block may pass to another cell, so the tests advance it by hand.
// SetUp makes the terrain before a test creates its cache.
class PatchCellCacheTest : public ::testing::Test, public tarvos::test::PatchTerrainFixture {
protected:
    void SetUp() override {
        // A 64-sample map (4 x 4 cells) whose sample (x, z) is 1000 + 10 x + z.
        ASSERT_NE(make(samples(64, [](int x, int z) { return 1000 + 10 * x + z; }),
                      [](PatchTerrainTemplate& t) { t.worldSize = 256; }),
            nullptr);
        // Drops the calls made while the terrain was set up, so that a test can count the cache's
        // calls from index 0.
        renderer->calls.clear();
    }
    // Needs a block that has buffers, since mBuffers is followed without a check; blocks handed
    // out without memory must not be passed.
    static FakeVertexBlock& vertices(PatchCellBlock* block) {
        return static_cast<FakeVertexBlock&>(*block->mBuffers->mVertexBlock.get());
    }
    static FakeIndexBlock& indexes(PatchCellBlock* block) {
        return static_cast<FakeIndexBlock&>(*block->mBuffers->mIndexBlock.get());
    }
    // Moves forward only: if the cache has already reached the frame, nothing happens.
    void advanceTo(PatchCellCache& cache, unsigned int frame) {
        while (cache.getFrameIndex() < frame)
            cache.advanceFrame();
    }
};

TEST_F(PatchCellCacheTest, ACacheMakesItsBlocksInClustersOfTheirOwnAndCommitsThem) {
    PatchCellCache cache(16, 3, 1);
    EXPECT_EQ(cache.getBlockCount(), 3u);
    // Three blocks with four calls apiece make 12, so the calls of block i start at 4 * i. The
    // loop indexes by that, which is why a wrong count has to end the test here.
    ASSERT_EQ(renderer->calls.size(), 12u);
    for (int i = 0; i < 3; ++i) {
        // rfind with start position 0 is a prefix test; the rest of the cluster's name is left
        // open because it differs between blocks.
        EXPECT_EQ(renderer->calls[4 * i].rfind("beginBlockCluster tb:", 0), 0u);
        EXPECT_EQ(renderer->calls[4 * i + 1], "createVertexBlock 4 9217 97");
        EXPECT_EQ(renderer->calls[4 * i + 2], "createIndexBlock 4 432");
        EXPECT_EQ(renderer->calls[4 * i + 3], "endBlockCluster");
    }
    EXPECT_NE(renderer->calls[0], renderer->calls[4]);  // each block its own cluster
    // The cache's three vertex blocks are the last ones the renderer made. One unlock on each
    // shows that creation already locked and released it once.
    for (auto it = renderer->vertexBlocks.end() - 3; it != renderer->vertexBlocks.end(); ++it)
        EXPECT_EQ((*it)->unlocks, 1);
}

TEST_F(PatchCellCacheTest, ABlockGoesToAnotherCellOnlyAfterFiveFramesUnused) {
    PatchCellCache cache(0, 1, 0);
    PatchCell first;
    advanceTo(cache, 10);
    PatchCellBlock* block = cache.getCellBlock(first, 0, 0, 0);
    EXPECT_EQ(first.mBlocks[0], block);
    // Each frame another cell asks; without growth the cache hands out blocks without memory meanwhile,
    // which never draw.
    std::vector<PatchCell> others(8);
    // The block was last used in frame 10. Frames 11 to 15 are the five unused ones, in which it
    // must not be taken; the request in frame 16 gets it.
    for (unsigned int frame = 11; frame <= 16; ++frame) {
        advanceTo(cache, frame);
        PatchCellBlock* got = cache.getCellBlock(others[frame - 11], static_cast<int>(frame), 0, 0);
        EXPECT_EQ(got == block, frame >= 16) << frame;
        if (got != block) {
            EXPECT_FALSE(got->draw());
        }
    }
    // others[5] is the cell that asked in frame 16, as 16 - 11 = 5.
    PatchCell& other = others[5];
    EXPECT_EQ(other.mBlocks[0], block);
    // The former owner loses its pointer when the block moves, or it would go on drawing a block
    // filled for another cell.
    EXPECT_EQ(first.mBlocks[0], nullptr);
    // The same request again keeps its block; a growing cache makes a new one when all are in use.
    EXPECT_EQ(cache.getCellBlock(other, 16, 0, 0), block);
    PatchCellCache growing(16, 1, 0);
    PatchCell a, b;
    PatchCellBlock* blockA = growing.getCellBlock(a, 0, 0, 0);
    // One frame later blockA is still too recently used to be taken, so the second request has to
    // add a block and the count goes from 1 to 2.
    growing.advanceFrame();
    PatchCellBlock* blockB = growing.getCellBlock(b, 1, 0, 0);
    EXPECT_NE(blockA, blockB);
    EXPECT_EQ(growing.getBlockCount(), 2u);
    EXPECT_EQ(growing.getMostRecentlyUsed(), blockB);
}

TEST_F(PatchCellCacheTest, ACopyOutsideTheTerrainHasABlockOfItsOwn) {
    PatchCellCache cache(16, 4, 0);
    PatchCell cell;
    PatchCellBlock* inside = cache.getCellBlock(cell, 1, 2, 0);
    // With 4 cells per side, column 5 wraps to column 1, so it is the same cell of the map drawn
    // one terrain width further on. Vertices hold the unwrapped position, so the two places cannot
    // share a block. The cell keeps the block of the latest request.
    PatchCellBlock* copy = cache.getCellBlock(cell, 1 + 4, 2, 0);
    EXPECT_NE(inside, copy);
    EXPECT_EQ(cell.mBlocks[0], copy);
    EXPECT_EQ(cell.mLastLevel, 0u);
}

TEST_F(PatchCellCacheTest, ImplementWritesTheCellsVerticesAndIndexesAndDrawDrawsThem) {
    PatchCellCache cache(16, 2, 0);
    PatchCellGeometry geometry;
    ASSERT_TRUE(geometry.init(0x0100));
    const std::uint16_t* positions = nullptr;
    const std::uint16_t* geometryIndexes = nullptr;
    const unsigned int vertexCount = geometry.getVertexPositions(positions);
    const unsigned int indexCount = geometry.getIndices(geometryIndexes);

    struct Case {
        int x, z;            // the requested (unwrapped) cell
        float lowU, highU;   // the detail coordinates' range along x
        int drawnX;          // the first drawn sample along x
    };
    // With a detail scale of 0.5, cell 1 covers samples 16 to 32 and detail coordinates 8 to 16.
    // Cell -1 covers samples -16 to 0 and coordinates -8 to 0.
    const Case cases[] = {{1, 0, 0, 8, 16}, {-1, 0, -8, 0, -16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        PatchCell cell;
        PatchCellBlock* block = cache.getCellBlock(cell, c.x, c.z, 0);
        ASSERT_TRUE(block->implement(geometry, 3, 0, 0, 1.0f / 64, 0.5f));
        // 16 x 16 quads of two triangles give 512.
        EXPECT_EQ(block->mTriangles, 512u);
        FakeVertexBlock& written = vertices(block);
        float lowU = 1e9f, highU = -1e9f, lowX = 1e9f;
        for (unsigned int v = 0; v < vertexCount; ++v) {
            // A position packs x into the high byte and z into the low byte, both counted in
            // samples from the cell's corner.
            const int px = positions[v] >> 8, pz = positions[v] & 0xFF;
            // The mask wraps the cell into the map's 4 columns, also for negative ones: -1 & 3 is
            // 3, so px = 0 gives mapX 48 while the vertex is drawn at -16. At px = 16 mapX is 64,
            // whose height comes from sample 0, but whose map coordinate stays 1 and does not fall
            // back to 0.
            const int mapX = 16 * (c.x & 3) + px;
            EXPECT_EQ(written.word(v, 0), static_cast<float>(c.drawnX + px));
            EXPECT_EQ(written.word(v, 1), static_cast<float>(1000 + 10 * (mapX % 64) + pz));  // the map wraps
            EXPECT_EQ(written.word(v, 2), static_cast<float>(pz));
            EXPECT_FLOAT_EQ(written.word(v, 3), static_cast<float>(mapX) / 64);
            EXPECT_FLOAT_EQ(written.word(v, 4), static_cast<float>(pz) / 64);
            lowU = std::min(lowU, written.word(v, 5)), highU = std::max(highU, written.word(v, 5));
            lowX = std::min(lowX, written.word(v, 0));
        }
        EXPECT_EQ(lowU, c.lowU);
        EXPECT_EQ(highU, c.highU);
        EXPECT_EQ(lowX, static_cast<float>(c.drawnX));
        EXPECT_EQ(indexes(block).indexes(), std::vector<std::uint16_t>(geometryIndexes, geometryIndexes + indexCount));

        // Clears what the fill recorded, so the list below holds draw's calls alone.
        renderer->calls.clear();
        EXPECT_TRUE(block->draw());
        EXPECT_EQ(renderer->calls, (std::vector<std::string>{"setVertexBlock 0", "drawIndexedBlock 4 0 512"}));
        EXPECT_EQ(renderer->boundBlock, &written);
        EXPECT_EQ(renderer->boundIndexBlock, &indexes(block));
    }
}

TEST_F(PatchCellCacheTest, ABlockWhoseLockFailedIsNotTakenAsBuilt) {
    PatchCellCache cache(16, 1, 3);
    PatchCellGeometry geometry;
    ASSERT_TRUE(geometry.init(0x0800));
    PatchCell cell;
    PatchCellBlock* block = cache.getCellBlock(cell, 0, 0, 3);
    // The first round refuses the vertex lock, the second the index lock while the vertex lock is
    // allowed again. A half-filled block must therefore not count as built either.
    for (bool vertexLockFails : {true, false}) {
        vertices(block).refuseLock = vertexLockFails;
        indexes(block).refuseLock = !vertexLockFails;
        EXPECT_FALSE(block->implement(geometry, 3, 0, 0, 1, 1));
        EXPECT_EQ(block->mBuiltGeometry, nullptr);
        EXPECT_FALSE(block->draw());
    }
    // The vertex lock was already allowed in the second round, so both locks now succeed and the
    // same block can be filled after its failures.
    indexes(block).refuseLock = false;
    EXPECT_TRUE(block->implement(geometry, 3, 0, 0, 1, 1));
    EXPECT_EQ(block->mBuiltGeometry, &geometry);
    EXPECT_EQ(indexes(block).unlocks, 2);  // the cache's commit and this fill
    // Built once, it is not written again for the same geometry.
    EXPECT_TRUE(block->implement(geometry, 3, 0, 0, 1, 1));
    // An unchanged unlock count shows that the repeated call returned true without filling the
    // index block again.
    EXPECT_EQ(indexes(block).unlocks, 2);
}

}  // namespace
}  // namespace quor::tal2::geom
