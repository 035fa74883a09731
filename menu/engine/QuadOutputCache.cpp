/*
 * Captured quads are kept in vertex blocks so that they can be drawn again without being rebuilt.
 * Between beginCapture and endCapture the program's one drawer collects the quads; endCapture
 * copies them into a free block and answers its id, or -1 if nothing was stored. From then on
 * render draws that block at each call, until clearBlock or clean puts the id back on the free
 * list. The vertex blocks belong to one cache, but the index block serves them all.
 */
#include "menu/engine/QuadOutputCache.h"

#include "core/Debug.h"
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/Texture.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/VertexFormat.h"

#include <cstdint>

namespace quor::tal2::menu {

namespace {

// Shared by every cache and released with the last one.
rend::IIndexBlock* sIndexBlock = nullptr;
int sIndexBlockUsers = 0;

}  // namespace

QuadOutputCache::QuadOutputCache(unsigned int verticesPerBlock, unsigned int blockCount)
    : mVertexCapacity(verticesPerBlock) {
    if (!rend::renderer || !rend::renderer->queryInterface(rend::IID_IPCDX8Renderer))
        return;
    if (!createBlocks(verticesPerBlock, blockCount)) {
        debugError() << "QuadOutputCache: the renderer made no blocks for the menu text";
        mVertexBlocks.clear();
        // Ids are handed out before their blocks are known to exist. With the list emptied,
        // endCapture finds no free id and answers -1, and never reaches into the cleared vertex
        // blocks.
        mFreeIds.clear();
    }
}

bool QuadOutputCache::createBlocks(unsigned int verticesPerBlock, unsigned int blockCount) {
    rend::renderer->beginBlockCluster("QuadOutputCache", 0, 0, std::string());
    bool made = true;
    for (unsigned int id = 0; id < blockCount && made; ++id) {
        // One id indexes both mVertexBlocks and mBlockTextures, so the two must grow together.
        mFreeIds.push_back(static_cast<int>(id));
        mVertexBlocks.emplace_back(
            rend::renderer->createVertexBlock(rend::BF_SEMISTATIC, rend::VertexDif1SetTex2D, verticesPerBlock));
        mBlockTextures.push_back(nullptr);
        made = mVertexBlocks.back().get() != nullptr;
    }
    // Noted before the block is made, so that the cache that creates the indexes is the one that
    // fills them.
    const bool createdIndexes = !sIndexBlock;
    if (createdIndexes)
        sIndexBlock = rend::renderer->createIndexBlock(rend::BF_STATIC, rend::IndexFormat16, kIndexCount);
    if (sIndexBlock) {
        ++sIndexBlockUsers;
        // The destructor gives back a use only if this flag is set, so a cache that stopped before
        // this point does not upset the shared count.
        mCountsIndexBlock = true;
    }
    rend::renderer->endBlockCluster();
    if (!made || !sIndexBlock)
        return false;
    for (SmartPtr<rend::IVertexBlock>& block : mVertexBlocks) {
        void* data = nullptr;
        block->lock(&data, 0, 0);
        block->unlock(true);
    }
    if (createdIndexes)
        fillIndexes();
    return true;
}

void QuadOutputCache::fillIndexes() {
    void* data = nullptr;
    if (!sIndexBlock->lock(&data, 0, 0) || !data)
        return;
    auto* indexes = static_cast<std::uint16_t*>(data);
    static constexpr std::uint16_t kPattern[6] = {0, 1, 2, 2, 3, 0};
    // Four stored corners become two triangles: the second quad (i from 6 to 11) gets 4, 5, 6, 6,
    // 7, 4. Sixteen-bit indexes reach 65536 vertices, which is 16384 quads at most.
    for (unsigned int i = 0; i < kIndexCount; ++i)
        indexes[i] = static_cast<std::uint16_t>(4 * (i / 6) + kPattern[i % 6]);
    sIndexBlock->unlock();
}

QuadOutputCache::~QuadOutputCache() {
    mVertexBlocks.clear();
    if (mCountsIndexBlock && --sIndexBlockUsers == 0) {
        sIndexBlock->release();
        sIndexBlock = nullptr;
    }
}

void QuadOutputCache::beginCapture() {
    if (quadDrawer.isCapturing())
        debugError() << "beginCapture called twice";
    // The waiting batch is drawn first, or its quads would end up in the capture. It must happen
    // before capturing is switched on, since flush reports an error during a capture.
    quadDrawer.flush();
    quadDrawer.setCapturing(true);
}

int QuadOutputCache::endCapture() {
    if (!quadDrawer.isCapturing())
        debugError() << "endCapture";
    const unsigned int quads = quadDrawer.vertexCount() / 6;
    // The drawer holds six vertices a quad but a block only four: 10 quads are 60 vertices there
    // and need room for 40 here. The shared indexes set a second limit.
    const bool fits = quads <= mVertexCapacity / 4 && quads <= kIndexedQuads;
    int id = -1;
    // The drawer's state is that of the last quad added, and its texture stands for the whole
    // block, so the quads of one capture must share a texture.
    if (quads && quadDrawer.state().texture && fits && !mFreeIds.empty()) {
        id = mFreeIds.back();
        if (storeCapture(id)) {
            // The id leaves the free list only after the copy succeeded; a failed lock leaves it
            // free for the next capture.
            mFreeIds.pop_back();
            // This is the drawer's count of six a quad, not the four stored, because it equals the
            // number of indexes to draw.
            mBlocks[id] = quadDrawer.vertexCount();
            quadDrawer.dropVertices();
        } else {
            id = -1;
        }
    }
    // Quads that were not stored are still in the drawer's batch, where a later flush can draw
    // them as ordinary ones.
    quadDrawer.setCapturing(false);
    return id;
}

bool QuadOutputCache::storeCapture(int id) {
    rend::IVertexBlock* block = mVertexBlocks[static_cast<std::size_t>(id)].get();
    void* data = nullptr;
    if (!block->lock(&data, 0, 0) || !data)
        return false;
    mBlockTextures[static_cast<std::size_t>(id)] = quadDrawer.state().texture;
    // Of the drawer's (BL, TL, TR, TR, BR, BL), the block keeps BL, TL, TR, BR.
    auto* out = static_cast<QuadVertex*>(data);
    const QuadVertex* in = quadDrawer.vertices();
    // The two vertices passed over, in[3] and in[5], repeat TR and BL; the index pattern 0, 1, 2,
    // 2, 3, 0 brings them back.
    for (unsigned int quad = 0; quad < quadDrawer.vertexCount() / 6; ++quad, in += 6) {
        *out++ = in[0];
        *out++ = in[1];
        *out++ = in[2];
        *out++ = in[4];
    }
    block->unlock(true);
    return true;
}

void QuadOutputCache::clearBlock(int id) {
    // Only an id that was in use is freed. An id cleared twice would otherwise be listed twice,
    // and two captures would write to the same block.
    if (mBlocks.erase(id))
        mFreeIds.push_back(id);
}

void QuadOutputCache::clean() {
    for (const auto& [id, count] : mBlocks)
        mFreeIds.push_back(id);
    mBlocks.clear();
}

void QuadOutputCache::setRenderStates() {
    rend::IRenderStates& states = *rend::renderStates;
    states.setTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    states.setTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
    states.setTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);
    // The sheet's alpha with the vertex colour, as for the drawer's alpha-only textures.
    setVertexColourStages();
    // Nothing is blended: the alpha test drops pixels of alpha 0 and the rest are written whole,
    // with their depth. As the depth must be less than what is there, a later pixel at an equal
    // depth is rejected.
    states.setRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    states.setRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    states.setRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    states.setRenderState(D3DRS_ALPHAREF, 0);
    states.setRenderState(D3DRS_ZWRITEENABLE, TRUE);
    states.setRenderState(D3DRS_ZENABLE, TRUE);
    states.setRenderState(D3DRS_ZFUNC, D3DCMP_LESS);
}

void QuadOutputCache::render() {
    if (mBlocks.empty() || !rend::renderer || !rend::renderStates)
        return;
    setRenderStates();
    for (const auto& [id, count] : mBlocks) {
        rend::renderer->setVertexBlock(mVertexBlocks[static_cast<std::size_t>(id)].get(), 0);
        rend::renderer->setIndexBlock(sIndexBlock, 0);
        Texture* texture = mBlockTextures[static_cast<std::size_t>(id)];
        // The reload has to come before deviceTexture is asked for again below, so that the block
        // is drawn with the texture it brought back.
        if (texture && !texture->deviceTexture())
            texture->reload();
        rend::renderStates->setTextureIM(0, texture ? texture->deviceTexture() : nullptr);
        // The count is in indexes, three to a triangle: 10 quads give 60 and so 20 triangles.
        rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, 0, count / 3);
    }
}

}  // namespace quor::tal2::menu
