#pragma once
// Unchanging menu text kept in the renderer's static vertex blocks: the quads painted between beginCapture
// and endCapture go into one block (4 vertices a quad), and render draws every block with one indexed call
// through an index block that all caches share.
#include "core/SmartPtr.h"

#include <map>
#include <vector>

namespace quor::tal2::rend {
class IIndexBlock;
class IVertexBlock;
}  // namespace quor::tal2::rend

namespace quor::tal2::menu {

class Texture;

class QuadOutputCache {
public:
    // The shared index block's entries, and the quads they index.
    static constexpr unsigned int kIndexCount = 21845;
    static constexpr unsigned int kIndexedQuads = kIndexCount / 6;

    // Blocks only while the Direct3D renderer runs; otherwise the cache has none and captures give -1.
    QuadOutputCache(unsigned int verticesPerBlock, unsigned int blockCount);
    ~QuadOutputCache();
    QuadOutputCache(const QuadOutputCache&) = delete;
    QuadOutputCache& operator=(const QuadOutputCache&) = delete;

    void beginCapture();
    // The block that holds the captured quads, or -1: nothing textured was captured, no block is free, or
    // the quads do not fit a block. With -1 the quads stay in the drawer's batch for its next flush.
    int endCapture();
    void clearBlock(int id);
    void clean();
    void render();

    // The captured vertex count of each block in use (6 a quad), by id.
    const std::map<int, unsigned int>& blocks() const { return mBlocks; }

private:
    bool createBlocks(unsigned int verticesPerBlock, unsigned int blockCount);
    static void fillIndexes();
    bool storeCapture(int id);
    static void setRenderStates();

    std::map<int, unsigned int> mBlocks;
    std::vector<int> mFreeIds;
    std::vector<SmartPtr<rend::IVertexBlock>> mVertexBlocks;
    std::vector<Texture*> mBlockTextures;
    unsigned int mVertexCapacity = 0;
    bool mCountsIndexBlock = false;
};

}  // namespace quor::tal2::menu
