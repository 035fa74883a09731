// Drawing the patch terrain: its visible cells stitched to their neighbours and textured with fading, the
// same at one fixed level, the cells under projected shadows, and the water after the ground.
#include "fx/api/Shadow.h"
#include "geom/api/GeomHost.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "geom/terrain/patchdraw/PatchCellCache.h"
#include "geom/terrain/patchdraw/PatchCellGeometry.h"
#include "geom/terrain/patchdraw/PatchTerrainDrawing.h"
#include "geom/terrain/patchdraw/StageStates.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/math/Frustum.h"

#include <algorithm>
#include <bit>

namespace quor::tal2::geom {

namespace {

// Draws the terrain from cached blocks. draw and drawLowestLod advance the caches, gather the
// visible cells into patches linked by mNext, each with a chain of blocks linked by mNextInPatch,
// build the blocks' geometry and only then draw them. The shadow methods hand cells out as integer
// handles, and drawShadowCells draws blocks from such handles. drawWater belongs after the ground,
// because draw clears mWaterVisible. The ground and shadow passes set a distance factor per block
// and leave it at -1.
Vec3 cameraOf(rend::IRenderView& view) {
    const Mat4& transformation = view.getTransformation();
    return Vec3(transformation(3, 0), transformation(3, 1), transformation(3, 2));
}

}  // namespace

// Without a cell, or without geometry for the code, it fails and leaves the block as it was.
bool PatchTerrainDrawing::buildBlock(PatchCellBlock& block, unsigned int code) {
    const PatchCellGeometry* geometry = getGeometry(code);
    if (!geometry || !block.mCell)
        return false;
    block.mCode = code;
    const unsigned int mask = mTerrain.getCellMask(), shift = mTerrain.getCellsPerPatchShift();
    // Block coordinates may lie outside the map, and masking wraps them. With mask 63 and shift 4,
    // x = -1 becomes cell 63, which lies in patch column 3.
    const int mapX = block.mX & static_cast<int>(mask), mapZ = block.mZ & static_cast<int>(mask);
    const Patch& patch =
        mPatches[std::size_t(mapX >> shift) + std::size_t(mapZ >> shift) * mTerrain.getPatchesPerSide()];
    return block.implement(*geometry, mask, static_cast<int>(patch.mOriginX), static_cast<int>(patch.mOriginZ),
        mTextureScale, settings().detailTexScale);
}

float PatchTerrainDrawing::distanceFactor(const PatchCellBlock& block, const Vec3& camera) const {
    if (block.mLevel == 0 || !block.mCell)
        return 0;
    const float d2 = (block.mCell->mCenter - camera).getMagnitudeSqr();
    const float r = block.mCell->mRadius;
    const float lodFactor = mTerrain.getTextureLodFactor();
    // Squares are compared, so no root is taken. With radius 10, distance 50 and a lod factor of
    // 100 this is (2500 - 100) / 10000 = 0.24; a camera inside the sphere gives a negative value,
    // clamped to 0.
    const float factor = (d2 - r * r) / (lodFactor * lodFactor);
    return std::clamp(factor, 0.0f, 1.0f);
}

void PatchTerrainDrawing::setPassStates(rend::IRenderStates& states, bool withContext) {
    // With a context the states already in force are kept, and only the mipmap bias at the end is
    // set.
    if (!withContext) {
        if (!settings().cullBackFaces)
            states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        states.setRenderState(D3DRS_TEXTUREFACTOR, 0xFFFFFFFF);
        for (unsigned int stage = 0; stage < 2; ++stage) {
            // Alpha comes from the texture factor, set to white just above, so both stages yield
            // full alpha whatever the texture or vertices hold.
            states.setTextureStageState(stage, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
            states.setTextureStageState(stage, D3DTSS_ALPHAARG1, D3DTA_TFACTOR);
            states.setTextureStageState(stage, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        }
        states.setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states.setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        // The blend factors are set but blending stays off: the ground is written opaque.
        states.setRenderState(D3DRS_ALPHABLENDENABLE, 0);
        states.setRenderState(D3DRS_ALPHATESTENABLE, 0);
        states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        states.setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        // Clamping keeps filtering at a patch's edge from mixing in texels of the texture's
        // opposite side, which would show as seams.
        setAddressing(states, 0, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP);
        states.setRenderState(D3DRS_LIGHTING, 0);
        if (mDetailTexture) {
            // Adds the detail texture and subtracts one half, so mid-grey leaves the ground colour
            // nearly unchanged, while darker texels darken it and lighter ones brighten it.
            states.setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_ADDSIGNED);
            states.setTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
            states.setTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
            states.setTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
            setAddressing(states, 1, D3DTADDRESS_WRAP, D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP);
            states.setTexture(1, mDetailTexture.get());
            setStageOperations(states, 2, D3DTOP_DISABLE, D3DTOP_DISABLE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
        } else {
            setStageOperations(states, 1, D3DTOP_DISABLE, D3DTOP_DISABLE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
        }
    }
    const float bias = -1.5f;
    // The state is passed as a 32-bit integer but read as a float, so the bits go through
    // unchanged; a numeric conversion would lose the value. The negative bias picks more detailed
    // mipmaps.
    states.setTextureStageState(1, D3DTSS_MIPMAPLODBIAS, std::bit_cast<unsigned int>(bias));
}

void PatchTerrainDrawing::draw(rend::IRenderView* view, rend::IRenderContext* context) {
    if (!view || mCells.empty())
        return;
    // Has to precede the gathering: blocks gathered now are recognised below by the new frame
    // number.
    for (const std::unique_ptr<PatchCellCache>& cache : mCaches)
        cache->advanceFrame();
    const unsigned int frame = mCaches[0]->getFrameIndex();
    Patch* patches = gatherVisibleCells(view);
    const unsigned int mask = mTerrain.getCellMask(), side = mTerrain.getCellsPerSide();
    // Stitch each block to its right and bottom neighbours where they are drawn this frame.
    for (Patch* patch = patches; patch; patch = patch->mNext)
        for (PatchCellBlock* block = patch->mVisibleBlocks; block; block = block->mNextInPatch) {
            const unsigned int mapX = static_cast<unsigned int>(block->mX) & mask;
            const unsigned int mapZ = static_cast<unsigned int>(block->mZ) & mask;
            unsigned int flags = 0;
            auto compare = [&](const PatchCell& neighbour, unsigned int coarser, unsigned int finer) {
                // The neighbour's last used block counts only if it belongs to this frame; an
                // older one is not being drawn, so there is no edge to match.
                const PatchCellBlock* other = neighbour.mBlocks[neighbour.mLastLevel];
                if (!other || other->mLastFrame != frame)
                    return;
                if (block->mLevel < other->mLevel)
                    flags |= coarser;
                else if (block->mLevel > other->mLevel)
                    flags |= finer;
            };
            // Flags 1 and 2 mark a right or bottom neighbour of higher level, 4 and 8 one of lower
            // level. A level 1 block with level 2 on its right and level 0 below gets 1 | 8 = 9.
            // The mask wraps the last column or row to the first.
            compare(mCells[((mapX + 1) & mask) + mapZ * side], 1, 4);
            compare(mCells[mapX + ((mapZ + 1) & mask) * side], 2, 8);
            buildBlock(*block, PatchCellGeometry::levelCode(block->mLevel) | flags);
        }
    rend::IRenderStates* states = rend::renderStates;
    if (states) {
        states->push();
        states->setTransform(D3DTS_WORLD, mWorldMatrix);
        setPassStates(*states, context != nullptr);
    }
    const Vec3 camera = cameraOf(*view);
    for (Patch* patch = patches; patch; patch = patch->mNext) {
        patch->mGathered = false;
        // With a context the patch's own texture is not bound; without one, a patch lacking a
        // texture gets the default.
        if (!context && states)
            states->setTexture(0, patch->getTexture() ? patch->getTexture() : mDefaultTexture.get());
        for (PatchCellBlock* block = patch->mVisibleBlocks; block; block = block->mNextInPatch) {
            if (rend::renderer)
                rend::renderer->setDistanceFactor(distanceFactor(*block, camera));
            block->draw();
        }
    }
    // The last block's factor must not carry over to what is drawn next.
    if (rend::renderer)
        rend::renderer->setDistanceFactor(-1);
    mWaterVisible = false;
    if (states)
        states->pop();
}

void PatchTerrainDrawing::drawLowestLod(rend::IRenderView* view, rend::IRenderContext*, unsigned int level) {
    if (!view || mCells.empty())
        return;
    level = std::min(level, 3u);
    for (const std::unique_ptr<PatchCellCache>& cache : mCaches)
        cache->advanceFrame();
    // Every block comes from the cache of the requested level, so the level's geometry fits it.
    Patch* patches = gatherVisibleCells(view, static_cast<int>(level));
    // All blocks share one level, so no edge needs a stitching flag.
    for (Patch* patch = patches; patch; patch = patch->mNext)
        for (PatchCellBlock* block = patch->mVisibleBlocks; block; block = block->mNextInPatch)
            buildBlock(*block, PatchCellGeometry::levelCode(level));
    rend::IRenderStates* states = rend::renderStates;
    if (states) {
        states->push();
        states->setTransform(D3DTS_WORLD, mWorldMatrix);
        states->setRenderState(D3DRS_LIGHTING, 0);
        setAddressing(*states, 0, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP);
        if (mDetailTexture) {
            setDetailStage(*states, 1, geomHost ? geomHost->getMipFilter() : D3DTEXF_LINEAR);
            states->setTexture(1, mDetailTexture.get());
        }
    }
    const Vec3 camera = cameraOf(*view);
    for (Patch* patch = patches; patch; patch = patch->mNext) {
        patch->mGathered = false;
        if (states) {
            // The texture, and whatever states the blocks change, are undone before the next
            // patch.
            states->push();
            states->setTexture(0, patch->getTexture() ? patch->getTexture() : mDefaultTexture.get());
        }
        for (PatchCellBlock* block = patch->mVisibleBlocks; block; block = block->mNextInPatch) {
            if (rend::renderer)
                rend::renderer->setDistanceFactor(distanceFactor(*block, camera));
            block->draw();
        }
        if (states)
            states->pop();
    }
    if (states)
        states->pop();
    if (rend::renderer)
        rend::renderer->setDistanceFactor(-1);
}

void PatchTerrainDrawing::getShadowCells(rend::IRenderView* view, rend::IRenderView*, TerrainCells& cells) {
    for (Patch* patch = gatherVisibleCells(view); patch; patch = patch->mNext) {
        patch->mGathered = false;
        // The handle is a Patch pointer here, while drawShadowCells reads its handles as blocks:
        // it needs a list from getShadowCellsNew.
        cells.push_back(reinterpret_cast<std::uintptr_t>(patch));
    }
}

void PatchTerrainDrawing::getShadowCellsNew(rend::IRenderView* view, fx::Shadow& shadow) {
    std::vector<PatchCellBlock*> blocks;
    gatherShadowCells(view, shadow, blocks);
    // The handles are plain pointers that keep nothing alive, so they are good only as long as the
    // blocks exist.
    for (PatchCellBlock* block : blocks)
        shadow.mCells.push_back(reinterpret_cast<std::uintptr_t>(block));
}

void PatchTerrainDrawing::drawShadowCells(const TerrainCells& cells, rend::IRenderView* view, rend::IRenderContext*) {
    if (!view || mCells.empty())
        return;
    rend::IRenderStates* states = rend::renderStates;
    if (states) {
        states->push();
        states->setTransform(D3DTS_WORLD, mWorldMatrix);
    }
    const Frustum& frustum = view->getFrustum();
    const Vec3 camera = cameraOf(*view);
    for (std::uintptr_t handle : cells) {
        auto* block = reinterpret_cast<PatchCellBlock*>(handle);
        if (!block->mCell)
            continue;
        bool inside = true;
        // Distances count as outside when positive: with radius 5, a centre 4 beyond a plane still
        // passes, and one 6 beyond ends the loop and skips the block.
        for (int plane = 0; plane < 6 && inside; ++plane)
            inside = frustum.getPlane(plane).distanceToPoint(block->mCell->mCenter) <= block->mCell->mRadius;
        if (!inside)
            continue;
        // A block gathered only for a shadow holds no geometry yet: it gets its level's, unstitched. A block
        // the terrain built this frame keeps its stitching.
        if (!block->mBuiltGeometry)
            buildBlock(*block, PatchCellGeometry::levelCode(block->mLevel));
        if (rend::renderer)
            rend::renderer->setDistanceFactor(distanceFactor(*block, camera));
        block->draw();
    }
    if (rend::renderer)
        rend::renderer->setDistanceFactor(-1);
    if (states)
        states->pop();
}

void PatchTerrainDrawing::drawWater(rend::IRenderView* view, rend::IRenderContext* context) {
    // A water level of exactly 0 draws nothing, as does a pass with a context; the flag is cleared
    // so that an earlier true does not remain.
    if (context || !view || mWater.getWaterLevel() == 0) {
        mWaterVisible = false;
        return;
    }
    const float viewDistance = view->getViewDistance();
    const bool raised = viewDistance < 200;
    // Water is gathered and drawn with a view distance of at least 200: 150 is raised and put back
    // at the end, 500 is left alone.
    if (raised)
        view->setViewDistance(200);
    mWater.getWaterVisibleWaterCells(view);
    mWaterVisible = true;
    rend::IRenderStates* states = rend::renderStates;
    if (states)
        states->push();
    mWater.draw(view, nullptr, mTerrain.getYScale(), mTerrain.getXZScale(), mTerrain.getInvXZScale());
    if (states)
        states->pop();
    // Put back only after drawing, so the gathering and the draw both see the raised distance.
    if (raised)
        view->setViewDistance(viewDistance);
}

}  // namespace quor::tal2::geom
