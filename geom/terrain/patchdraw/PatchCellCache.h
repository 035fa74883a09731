#pragma once
// Renderer memory for patch terrain cells, one cache per level of detail: blocks in least-recently-used
// order, each bound to one (cell, x, z, level) at a time and reusable once it has not been drawn for
// five frames. A block is filled from a cell geometry (PatchCellGeometry) only when its cell, level or
// stitching changed.
#include "core/SmartPtr.h"
#include "rend/api/IRenderer.h"

#include <memory>
#include <vector>

namespace quor::tal2::geom {

class PatchCell;
class PatchCellCache;
class PatchCellGeometry;

// Largest vertex and index counts of a level's codes: every block of the level has room for them.
inline constexpr unsigned int kLevelMaxVertices[4] = {289, 97, 33, 13};
inline constexpr unsigned int kLevelMaxIndexes[4] = {1536, 432, 120, 36};
// Position (3 floats), colour texture coordinates, detail texture coordinates: 28 bytes.
inline constexpr unsigned int kPatchVertexFormat = 0x2401;
inline constexpr unsigned int kPatchVertexBytes = 28;

// One vertex and one index block of the renderer, made in a cluster of their own ("tb:" and a number).
class PatchBlock {
public:
    PatchBlock(unsigned int vertexCount, unsigned int indexCount);

    SmartPtr<rend::IVertexBlock> mVertexBlock;
    SmartPtr<rend::IIndexBlock> mIndexBlock;
};

class PatchCellBlock {
public:
    PatchCellBlock(PatchCellCache& cache, PatchBlock* buffers);
    ~PatchCellBlock();
    PatchCellBlock(const PatchCellBlock&) = delete;
    PatchCellBlock& operator=(const PatchCellBlock&) = delete;

    // Marks the block used in that frame: it becomes the most recently used.
    void touch(unsigned int frame);
    // Binds the block to the cell at (x, z) (unwrapped, so copies outside the terrain have blocks of
    // their own) and level; the next implement rebuilds it.
    void assign(PatchCell& cell, int x, int z, unsigned int level);
    // Fills the buffers with the geometry for the cell, drawn at sample (16 x, 16 z), heights from the
    // level's height map. True when the block holds that geometry; false without memory, or when a lock
    // fails (the block stays unbuilt and is tried again next time).
    bool implement(const PatchCellGeometry& geometry, unsigned int cellMask, int patchX, int patchZ,
        float textureScale, float detailScale);
    // Draws what the buffers hold; false without memory or triangles.
    bool draw();

    PatchCellCache& mCache;
    PatchCellBlock* mNewer = nullptr;
    PatchCellBlock* mOlder = nullptr;
    unsigned int mLastFrame = 0;
    PatchCell* mCell = nullptr;
    PatchBlock* mBuffers;
    unsigned int mFirstVertex = 0;
    unsigned int mFirstIndex = 0;
    unsigned int mTriangles = 0;
    const PatchCellGeometry* mBuiltGeometry = nullptr;
    int mX = 0;
    int mZ = 0;
    // The next block of its patch in this frame's gathering.
    PatchCellBlock* mNextInPatch = nullptr;
    unsigned int mLevel = 0;
    unsigned int mCode = 0;
};

class PatchCellCache {
public:
    // count blocks with memory; with grow non-zero more are made when all were used in the last five
    // frames, else blocks without memory (which never draw) are handed out.
    PatchCellCache(unsigned int grow, unsigned int count, unsigned int level);
    ~PatchCellCache();
    PatchCellCache(const PatchCellCache&) = delete;
    PatchCellCache& operator=(const PatchCellCache&) = delete;

    void advanceFrame() { ++mFrameIndex; }
    unsigned int getFrameIndex() const { return mFrameIndex; }
    // The block that holds the cell at (x, z) this frame, touched.
    PatchCellBlock* getCellBlock(PatchCell& cell, int x, int z, unsigned int level);
    // A block free for reuse, or a new one.
    PatchCellBlock* getLruCellBlock(int x, int z, int level);

    unsigned int getBlockCount() const { return static_cast<unsigned int>(mCellBlocks.size()); }
    PatchCellBlock* getMostRecentlyUsed() const { return mNewest; }

private:
    friend class PatchCellBlock;

    // A block with memory of the level's size, linked in as the least recently used.
    PatchCellBlock* addBlock(bool withMemory);
    void unlink(PatchCellBlock* block);
    void linkOldest(PatchCellBlock* block);
    void linkNewest(PatchCellBlock* block);
    bool isFree(const PatchCellBlock* block) const { return block->mLastFrame + 5 < mFrameIndex; }

    PatchCellBlock* mOldest = nullptr;
    PatchCellBlock* mNewest = nullptr;
    std::vector<std::unique_ptr<PatchBlock>> mBlocks;
    std::vector<std::unique_ptr<PatchCellBlock>> mCellBlocks;
    unsigned int mGrow;
    unsigned int mFrameIndex = 6;
    unsigned int mLevel;
    unsigned int mRegisteredBytes = 0;
};

}  // namespace quor::tal2::geom
