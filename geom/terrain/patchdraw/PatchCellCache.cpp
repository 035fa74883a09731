// The least-recently-used caches of cell blocks and the filling and drawing of one block.
#include "geom/terrain/patchdraw/PatchCellCache.h"

#include "core/Debug.h"
#include "core/MemoryInfoCenter.h"
#include "core/StringHelpers.h"
#include "geom/api/IHeightMap.h"
#include "geom/terrain/patchdraw/PatchCell.h"
#include "geom/terrain/patchdraw/PatchCellGeometry.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// Numbers the renderer clusters of all patch blocks ever made.
unsigned int gPatchBlockNumber = 0;

// Depends on the level alone, so the destructor builds the same text under which addBlock
// registered the memory.
std::string cacheMemoryEntry(unsigned int level) {
    return formatString("Vertices: %i  Indices: %i", static_cast<int>(kLevelMaxVertices[level]),
        static_cast<int>(kLevelMaxIndexes[level]));
}

}  // namespace

// Without a renderer both pointers stay null; PatchCellBlock::implement checks for that before it
// locks anything.
PatchBlock::PatchBlock(unsigned int vertexCount, unsigned int indexCount) {
    if (!rend::renderer)
        return;
    rend::renderer->beginBlockCluster(formatString("tb:%u", gPatchBlockNumber++), 0, 0, std::string());
    mVertexBlock = SmartPtr<rend::IVertexBlock>(
        rend::renderer->createVertexBlock(rend::BF_SEMISTATIC, kPatchVertexFormat, vertexCount));
    mIndexBlock = SmartPtr<rend::IIndexBlock>(
        rend::renderer->createIndexBlock(rend::BF_SEMISTATIC, rend::IndexFormat16, indexCount));
    rend::renderer->endBlockCluster();
}

// --- the cache ---

PatchCellCache::PatchCellCache(unsigned int grow, unsigned int count, unsigned int level)
    : mGrow(grow), mLevel(std::min(level, 3u)) {
    for (unsigned int i = 0; i < count; ++i) {
        PatchCellBlock* block = addBlock(true);
        // Writing the blocks once makes the renderer commit their memory now, not in the first frame.
        void* data = nullptr;
        if (rend::IVertexBlock* vertices = block->mBuffers->mVertexBlock.get())
            if (vertices->lock(&data, 0, kLevelMaxVertices[mLevel] * kPatchVertexBytes))
                vertices->unlock(false);
        if (rend::IIndexBlock* indexes = block->mBuffers->mIndexBlock.get())
            if (indexes->lock(&data, 0, kLevelMaxIndexes[mLevel] * 2))
                indexes->unlock();
    }
}

// Cell blocks go before the buffers they point to, and while the list ends still exist, because
// each one's destructor unlinks it from this cache.
PatchCellCache::~PatchCellCache() {
    // Cells may still name blocks of this cache: the terrain drops its cells with its caches.
    mCellBlocks.clear();
    mBlocks.clear();
    if (mRegisteredBytes)
        MemoryInfoCenter::unregisterMemory("PatchTerrain", "PatchCellCache", cacheMemoryEntry(mLevel), mRegisteredBytes);
}

// The buffers belong to mBlocks and the cell block only borrows them. The PatchCellBlock
// constructor links the new block in as the oldest. Its mLastFrame of 0 makes it free at once,
// since mFrameIndex starts at 6 and 0 + 5 < 6.
PatchCellBlock* PatchCellCache::addBlock(bool withMemory) {
    PatchBlock* buffers = nullptr;
    if (withMemory) {
        buffers = mBlocks.emplace_back(new PatchBlock(kLevelMaxVertices[mLevel], kLevelMaxIndexes[mLevel])).get();
        // Level 0 registers 289 * 28 + 1536 * 2 = 11164 bytes per block; the sum over all blocks
        // is given back in one call by the destructor.
        const unsigned int bytes = kLevelMaxVertices[mLevel] * kPatchVertexBytes + kLevelMaxIndexes[mLevel] * 2;
        MemoryInfoCenter::registerMemory("PatchTerrain", "PatchCellCache", cacheMemoryEntry(mLevel), bytes);
        mRegisteredBytes += bytes;
    }
    return mCellBlocks.emplace_back(new PatchCellBlock(*this, buffers)).get();
}

// A missing neighbour means the block is at that end of the list, so the end pointer moves
// instead. The block must be linked: with both its pointers null, a second unlink would empty the
// whole list.
void PatchCellCache::unlink(PatchCellBlock* block) {
    (block->mNewer ? block->mNewer->mOlder : mNewest) = block->mOlder;
    (block->mOlder ? block->mOlder->mNewer : mOldest) = block->mNewer;
    block->mNewer = block->mOlder = nullptr;
}

void PatchCellCache::linkOldest(PatchCellBlock* block) {
    block->mNewer = mOldest;
    block->mOlder = nullptr;
    (mOldest ? mOldest->mOlder : mNewest) = block;
    mOldest = block;
}

void PatchCellCache::linkNewest(PatchCellBlock* block) {
    block->mOlder = mNewest;
    block->mNewer = nullptr;
    (mNewest ? mNewest->mNewer : mOldest) = block;
    mNewest = block;
}

// A cell keeps its block while position and level match. On a mismatch its own block is rebound
// only if it is free, since a copy of the cell elsewhere may still be using it; otherwise another
// block is taken.
PatchCellBlock* PatchCellCache::getCellBlock(PatchCell& cell, int x, int z, unsigned int level) {
    level = std::min(level, 3u);
    PatchCellBlock* block = cell.mBlocks[level];
    cell.mLastLevel = level;
    if (!block || block->mX != x || block->mZ != z || block->mLevel != level) {
        if (!block || !isFree(block))
            block = getLruCellBlock(x, z, static_cast<int>(level));
        block->assign(cell, x, z, level);
    }
    // Has to follow every lookup: it keeps the block from being handed out again while the frame
    // is still being gathered.
    block->touch(mFrameIndex);
    return block;
}

// The list is ordered by last use, so if the oldest block is not free, no other is. A block last
// used in frame 10 is still held in frame 15 and free in frame 16. The result is not touched here,
// so until the caller does so the next call can return the same block.
PatchCellBlock* PatchCellCache::getLruCellBlock(int, int, int) {
    if (mOldest && isFree(mOldest))
        return mOldest;
    return addBlock(mGrow != 0);
}

// --- one block ---

PatchCellBlock::PatchCellBlock(PatchCellCache& cache, PatchBlock* buffers) : mCache(cache), mBuffers(buffers) {
    cache.linkOldest(this);
}

PatchCellBlock::~PatchCellBlock() { mCache.unlink(this); }

// Later uses in the same frame leave the list alone, so blocks of one frame are ordered by their
// first use.
void PatchCellBlock::touch(unsigned int frame) {
    if (mLastFrame == frame)
        return;
    mLastFrame = frame;
    mCache.unlink(this);
    mCache.linkNewest(this);
}

void PatchCellBlock::assign(PatchCell& cell, int x, int z, unsigned int level) {
    if (mCell != &cell) {
        cell.mBlocks[level] = nullptr;
        // The former cell may have moved on to another block, so its slot is cleared only if it
        // still names this one. mLevel must still be the old level here, which is why it is set
        // further down.
        if (mCell && mCell->mBlocks[mLevel] == this)
            mCell->mBlocks[mLevel] = nullptr;
        mCell = &cell;
        cell.mBlocks[level] = this;
    }
    mX = x;
    mZ = z;
    mLevel = level;
    // Forces a refill even when the same geometry comes next, because the place or cell has
    // changed. mTriangles is kept, so draw must wait for a successful implement or it would show
    // the former contents.
    mBuiltGeometry = nullptr;
}

bool PatchCellBlock::implement(const PatchCellGeometry& geometry, unsigned int cellMask, int patchX, int patchZ,
    float textureScale, float detailScale) {
    if (!mBuffers)
        return false;
    // Only the geometry's address is compared. New heights, scales or patch corners alone do not
    // refill the buffers; assign has to be called first.
    if (mBuiltGeometry == &geometry)
        return true;
    // Reset before anything can fail, so that draw refuses a block whose filling was broken off.
    mTriangles = 0;
    mBuiltGeometry = nullptr;
    const std::uint16_t* positions = nullptr;
    const std::uint16_t* indexes = nullptr;
    const unsigned int vertexCount = geometry.getVertexPositions(positions);
    const unsigned int indexCount = geometry.getIndices(indexes);
    if (!vertexCount || !indexCount)
        return false;
    // The mask must be a power of two less one. With mask 63, cell -1 wraps to wx = 63 and ox =
    // -64 * 16 = -1024, so its first sample 1008 is drawn at -16.
    const int wx = mX & static_cast<int>(cellMask), wz = mZ & static_cast<int>(cellMask);
    const int ox = (mX - wx) * kCellSize, oz = (mZ - wz) * kCellSize;
    auto sampleX = [&](unsigned int v) { return kCellSize * wx + (positions[v] >> 8); };
    auto sampleZ = [&](unsigned int v) { return kCellSize * wz + (positions[v] & 0xFF); };
    // The detail coordinates count from the block's nearest corner to the origin, so they stay small.
    float lowU = 1e30f, highU = -1e30f, lowV = 1e30f, highV = -1e30f;
    for (unsigned int v = 0; v < vertexCount; ++v) {
        const float du = detailScale * static_cast<float>(sampleX(v) + ox);
        const float dv = detailScale * static_cast<float>(sampleZ(v) + oz);
        lowU = std::min(lowU, du), highU = std::max(highU, du);
        lowV = std::min(lowV, dv), highV = std::max(highV, dv);
    }
    // A cell covers 16 samples from a multiple of 16, so it can touch the origin but not straddle
    // it.
    if (lowU * highU < 0)
        debugError() << "algorithm error, must fix!";
    // With detailScale 0.25, cell -2 spans -8 to -4; the reference is -4 and the stored
    // coordinates run from -4 to 0.
    const float refU = lowU < 0 ? highU : lowU;
    const float refV = lowV < 0 ? highV : lowV;

    rend::IVertexBlock* vertexBlock = mBuffers->mVertexBlock.get();
    rend::IIndexBlock* indexBlock = mBuffers->mIndexBlock.get();
    if (!vertexBlock) {
        debugError() << "vertexBlock not created";
        return false;
    }
    if (!indexBlock) {
        debugError() << "indexBlock not created";
        return false;
    }
    void* data = nullptr;
    if (!vertexBlock->lock(&data, mFirstVertex * kPatchVertexBytes, vertexCount * kPatchVertexBytes))
        return false;
    auto* out = static_cast<unsigned char*>(data);
    for (unsigned int v = 0; v < vertexCount; ++v) {
        const int sx = sampleX(v), sz = sampleZ(v);
        const float du = detailScale * static_cast<float>(sx + ox) - refU;
        const float dv = detailScale * static_cast<float>(sz + oz) - refV;
        // The offset is at most 16 * detailScale in size, so this reports scales above 2.5; the
        // vertex is written all the same.
        if (du < -40 || du > 40)
            debugError() << "f1 value:" << du << " f1Before:" << du + refU << " xCellWrap:" << wx
                         << " CELL_SIZE:" << kCellSize;
        if (dv < -40 || dv > 40)
            debugError() << "f2 value:" << dv;
        // Positions are in samples with the raw height, not in the world units of PatchCell's
        // bounds. The colour coordinates use the wrapped sample, so a copy outside the terrain
        // shows the same part of the patch texture. The seven floats must match kPatchVertexBytes.
        const float vertex[7] = {static_cast<float>(sx + ox), heightMap ? heightMap->getHeight(sx, sz) : 0.0f,
            static_cast<float>(sz + oz), textureScale * static_cast<float>(sx - patchX),
            textureScale * static_cast<float>(sz - patchZ), du, dv};
        std::memcpy(out + std::size_t(v) * kPatchVertexBytes, vertex, sizeof vertex);
    }
    vertexBlock->unlock(false);
    // If this lock fails the vertices are already new, but mTriangles is still 0, so nothing is
    // drawn from the mixed buffers.
    if (!indexBlock->lock(&data, mFirstIndex * 2, indexCount * 2))
        return false;
    auto* outIndexes = static_cast<std::uint16_t*>(data);
    // The vertex offset goes into the indexes because draw sets the index block with a base of 0.
    for (unsigned int i = 0; i < indexCount; ++i)
        outIndexes[i] = static_cast<std::uint16_t>(indexes[i] + mFirstVertex);
    indexBlock->unlock();
    mTriangles = indexCount / 3;
    mBuiltGeometry = &geometry;
    return true;
}

bool PatchCellBlock::draw() {
    if (!mBuffers || mTriangles == 0 || !rend::renderer)
        return false;
    rend::renderer->setVertexBlock(mBuffers->mVertexBlock.get(), 0);
    rend::renderer->setIndexBlock(mBuffers->mIndexBlock.get(), 0);
    rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, mFirstIndex, mTriangles);
    return true;
}

}  // namespace quor::tal2::geom
