// Drawing the water: the tiles of the endless sheet a view sees, the shared grids, and the passes of the
// water shader over the tiles' colour blocks.
#include "geom/api/IPatchShaderBuilder.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "geom/terrain/patchdraw/PatchTerrainShader.h"
#include "geom/terrain/patchdraw/WaterPatch.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/math/Frustum.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// Tiles farther from the camera than this are not looked at, however far the view reaches.
constexpr float kTileReach = 1024;

// The tile number is clamped while still a float, so a huge or infinite position never reaches the
// integer cast. A NaN position fails the comparison and gives the lower bound. Position -10 with
// the camera at 100 gives floor(-0.04) = -1, inside the bounds -1024 and 1024.
int tileOf(float position, float camera) {
    const float tile = std::floor(position / 256), centre = std::floor(camera / 256);
    return static_cast<int>(tile >= centre - kTileReach ? std::min(tile, centre + kTileReach) : centre - kTileReach);
}

float waterClampedTan(float angle) { return std::tan(std::clamp(angle, -1000.0f, 1000.0f)); }

// x modulo n, from 0 to n - 1 also for negative x.
unsigned int wrapped(int x, unsigned int n) {
    // Both operands are widened because int % unsigned would first turn a negative x into a large
    // positive number. For x = -1 and n = 8 the remainder is -1, and adding n gives 7. n must not
    // be 0.
    const long long m = static_cast<long long>(x) % static_cast<long long>(n);
    return static_cast<unsigned int>(m < 0 ? m + n : m);
}

}  // namespace

PatchWaterCell* WaterPatch::cellOfTile(int tx, int tz) {
    if (mCellsPerSide == 0)
        return nullptr;
    // The finite grid of cells repeats over the endless sheet, so distant tiles share a cell: with
    // 4 cells a side, tile (5, -1) is column 1 of row 3, index 13.
    return &mCells[wrapped(tx, mCellsPerSide) + wrapped(tz, mCellsPerSide) * mCellsPerSide];
}

// Leaves its result in mVisibleCells for draw and returns null in every case. The list is cleared
// first, so an early return leaves draw nothing to do. Its entries point into mCells, which must
// keep its storage until the drawing is done.
PatchWaterCell* WaterPatch::getWaterVisibleWaterCells(rend::IRenderView* view) {
    mVisibleCells.clear();
    if (waterAlphaDepth < 0 || !view || mCells.empty())
        return nullptr;
    const float fov = view->getFieldOfView();
    const float t1 = waterClampedTan(fov * view->getAspect() / 2), t2 = waterClampedTan(fov / 2);
    // Distance to a far corner of the view, applied along both axes whichever way the camera
    // faces: with both tangents 1 and a view distance of 1000 it is about 1732.
    const float reach = view->getViewDistance() * std::sqrt(t1 * t1 + t2 * t2 + 1);
    const Mat4& transformation = view->getTransformation();
    const float cx = transformation(3, 0), cz = transformation(3, 2);
    const Frustum& frustum = view->getFrustum();
    // 32768 is 2 * 128 * 128, the squared half diagonal of a tile. Doubling makes the test
    // generous: without waves the radius is about 362, a whole tile diagonal.
    const float radius = 2 * std::sqrt(mWaveHeight * mWaveHeight + 32768);
    // The negated form turns away a NaN position too; below the limit the tile numbers fit an int.
    if (!(std::fabs(cx) < 1e9f && std::fabs(cz) < 1e9f))
        return nullptr;
    for (int tz = tileOf(cz - reach, cz), lastZ = tileOf(cz + reach, cz); tz <= lastZ; ++tz)
        for (int tx = tileOf(cx - reach, cx), lastX = tileOf(cx + reach, cx); tx <= lastX; ++tx) {
            PatchWaterCell* cell = cellOfTile(tx, tz);
            if (cell->mDry)
                continue;
            const Vec3 centre(256 * (static_cast<float>(tx) + 0.5f), mWaterLevel, 256 * (static_cast<float>(tz) + 0.5f));
            bool visible = true;
            for (int plane = 0; plane < 6 && visible; ++plane)
                visible = !(frustum.getPlane(plane).distanceToPoint(centre) > radius);
            if (!visible)
                continue;
            Mat4 matrix;
            matrix.set(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), centre);
            mVisibleCells.push_back({cell, matrix});
        }
    return nullptr;
}

// Writes the grids that the cells copy from, once: after a complete fill, later calls return with
// count 0. A failed lock leaves mSharedFilled unset, so the next draw writes both levels again; an
// absent block does not count as a failure.
void WaterPatch::fillDynamicVertexBlock(float, float, unsigned int& count) {
    count = 0;
    if (mSharedFilled)
        return;
    bool filled = true;
    for (int level = 0; level < 2; ++level) {
        rend::IVertexBlock* block = mVertexBlocks[level].get();
        if (!block)
            continue;
        const unsigned int side = kWaterGrids[level].side, spacing = kWaterGrids[level].spacing;
        const unsigned int step = kWaterGrids[level].texStep;
        const unsigned int floats = mATIFixLayout ? 10 : 8;
        IPatchShaderBuilder* builder = mTemplate ? mTemplate->getShaderBuilder() : nullptr;
        const float tile1 = builder ? builder->getWaterLayerTile1() : 1;
        const float tileNormal = builder ? builder->getWaterNormalmapTile() : 1;
        void* data = nullptr;
        if (!lockBlock(*block, &data)) {
            filled = false;
            continue;
        }
        auto* out = static_cast<unsigned char*>(data);
        for (unsigned int k = 0; k < side; ++k)
            for (unsigned int i = 0; i < side; ++i) {
                const float u = static_cast<float>(step * i), v = static_cast<float>(step * k);
                float vertex[10] = {static_cast<float>(spacing * i), 0, static_cast<float>(spacing * k), 0, 1, 0, u, v,
                    0, 0};
                // This layout has two coordinate pairs with the tilings already multiplied in. The
                // other keeps one plain pair, and the memcpy below leaves out the last two floats.
                if (mATIFixLayout) {
                    vertex[6] = u * tile1, vertex[7] = v * tile1;
                    vertex[8] = u * tileNormal, vertex[9] = v * tileNormal;
                }
                std::memcpy(out, vertex, floats * 4);
                out += floats * 4;
                ++count;
            }
        block->unlock(false);
    }
    mSharedFilled = filled;
}

// Succeeds once per cell, marked by mCopied, and must follow fillDynamicVertexBlock, whose grid it
// reads. The two copies skip bytes 24 to 27 of each target vertex, where the cell's own colour
// lies.
void WaterPatch::fillColorVertexBlockWithStaticGeom(PatchWaterCell* cell, unsigned int detailLevel) {
    rend::IVertexBlock* shared = mVertexBlocks[detailLevel == 1 ? 1 : 0].get();
    if (cell->mCopied || !cell->mColorBlock || !shared)
        return;
    void* target = nullptr;
    if (!lockBlock(*cell->mColorBlock, &target))
        return;
    void* source = nullptr;
    if (!lockBlock(*shared, &source)) {
        cell->mColorBlock->unlock(false);
        return;
    }
    const unsigned int stride = mATIFixLayout ? 40 : 32;
    const unsigned int count = std::min(shared->getNumVertices(), cell->mColorBlock->getNumVertices());
    for (unsigned int v = 0; v < count; ++v) {
        const auto* from = static_cast<const unsigned char*>(source) + std::size_t(v) * stride;
        auto* to = static_cast<unsigned char*>(target) + std::size_t(v) * kWaterColorVertexBytes;
        std::memcpy(to, from, 24);            // position and normal
        std::memcpy(to + 28, from + 24, 8);   // texture coordinates after the colour
    }
    shared->unlock(false);
    cell->mColorBlock->unlock(false);
    cell->mCopied = true;
}

// Draws the list that getWaterVisibleWaterCells left behind; the cell and float arguments are not
// used, so that method has to run first for the same view.
void WaterPatch::draw(rend::IRenderView* view, PatchWaterCell*, float, float, float) {
    IPatchShaderBuilder* builder = mTemplate ? mTemplate->getShaderBuilder() : nullptr;
    if (mVisibleCells.empty() || !mShader || !builder || !rend::renderer)
        return;
    unsigned int written = 0;
    fillDynamicVertexBlock(0, 0, written);
    Mat4 identity;
    identity.setIdentity();
    builder->beginDrawMesh(view, identity);
    if (rend::renderStates)
        rend::renderStates->setVertexShader(nullptr);
    for (int pass = 0; pass < mShader->getPassCount(); ++pass) {
        mShader->beginPass(pass);
        // -1 matches no level, so the first cell drawn in each pass binds its index block and
        // later ones do so only when the level changes.
        int boundLevel = -1;
        for (const VisibleCell& visible : mVisibleCells) {
            PatchWaterCell& cell = *visible.cell;
            if (!cell.mColorBlock)
                continue;
            fillColorVertexBlockWithStaticGeom(&cell, cell.mDetailLevel);
            const int level = cell.mDetailLevel == 1 ? 1 : 0;
            if (level != boundLevel) {
                rend::renderer->setIndexBlock(mIndexBlocks[level].get(), 0);
                boundLevel = level;
            }
            rend::renderer->setVertexBlock(cell.mColorBlock.get(), 0);
            PatchTerrainShader::setWorldMatrix(visible.matrix);
            rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, 0, mIndexCounts[level] / 3);
        }
        mShader->endPass(pass);
    }
    if (rend::renderStates)
        rend::renderStates->setVertexShader(nullptr);
    builder->endDrawMesh();
}

}  // namespace quor::tal2::geom
