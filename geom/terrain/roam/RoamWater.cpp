/*
 * Turns a per-frame list of grid cells into a flat water mesh and draws it twice, first as two
 * blended textures, then as a highlight added over them. init prepares the list, buffers and
 * textures; after that a frame either empties the list and refills it cell by cell, or rewinds it
 * to reuse the same cells. Both ways zero the vertex and index cursors, which the buffer build
 * advances and the draw calls rely on, so one of them must run before each draw. Positions for
 * culling are in samples, while the mesh and the eye are in world units.
 */
#include "geom/terrain/roam/RoamWater.h"

#include "geom/terrain/TerrainTextures.h"
#include "geom/terrain/patchdraw/StageStates.h"
#include "geom/terrain/roam/RoamBase.h"
#include "platform/mac/D3D8.h"
#include "rend/api/CubeMaps.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/math/Frustum.h"
#include "world/api/WorldPref.h"

#include <cstring>
#include <new>

namespace quor::tal2::geom {

namespace {

constexpr unsigned int kCubeMapEdge = 64;
// A square is a 3 by 3 grid of vertices, giving four cells of two triangles: 8 triangles and 24
// indexes.
constexpr int kVerticesPerSquare = 9;
constexpr int kIndexesPerSquare = 24;
constexpr int kTrianglesPerSquare = 8;

struct LayerVertex {
    float x, y, z;
    std::uint32_t colour;
    float u1, v1, u2, v2;
};
// The last three floats are the vector from the vertex to the eye, used unnormalised as the cube
// map's lookup coordinates.
struct BumpVertex {
    float x, y, z;
    std::uint32_t colour;
    float u, v;
    float eyeX, eyeY, eyeZ;
};
// The formats in the header and the byte counts locked in buildWaterVertexBuffers depend on these
// sizes: 9 * 32 = 288 and 9 * 36 = 324 bytes per square.
static_assert(sizeof(LayerVertex) == 32 && sizeof(BumpVertex) == 36);

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

}  // namespace

Water::Water() = default;
Water::~Water() = default;

bool Water::init(int capacity, float height) {
    if (capacity <= 0)
        return false;
    // The list is built in a local first, so a failed allocation leaves the members as they were.
    std::vector<mWaterPatch_t> patches;
    try {
        patches.resize(static_cast<std::size_t>(capacity));
    } catch (const std::bad_alloc&) {
        return false;
    }
    mPatches = std::move(patches);
    mCapacity = capacity;
    const unsigned int count = static_cast<unsigned int>(capacity);
    // Without a renderer the blocks stay null and init still succeeds; buildWaterVertexBuffers and
    // draw check for that themselves.
    if (rend::IRenderer* renderer = rend::renderer) {
        if (!mLayerVertexBlock) {
            renderer->beginBlockCluster("Dynamic:2001", 0, 0, "");
            mLayerVertexBlock = SmartPtr<rend::IVertexBlock>(
                renderer->createVertexBlock(rend::BF_DYNAMIC, kLayerFormat, kVerticesPerSquare * count));
            renderer->endBlockCluster();
        }
        if (!mBumpVertexBlock) {
            renderer->beginBlockCluster("Dynamic:2001", 0, 0, "");
            mBumpVertexBlock = SmartPtr<rend::IVertexBlock>(
                renderer->createVertexBlock(rend::BF_DYNAMIC, kBumpFormat, kVerticesPerSquare * count));
            renderer->endBlockCluster();
        }
        if (!mIndexBlock) {
            renderer->beginBlockCluster("", 0, 0, "");
            // Sixteen-bit indexes reach vertex 65535, which is enough for 7281 squares of nine
            // vertices.
            mIndexBlock = SmartPtr<rend::IIndexBlock>(
                renderer->createIndexBlock(rend::BF_DYNAMIC, rend::IndexFormat16, kIndexesPerSquare * count));
            renderer->endBlockCluster();
        }
    }
    if (!mLayer1Texture)
        mLayer1Texture = loadTexture2DFullDetail("texture/wadif1");
    if (!mLayer2Texture)
        mLayer2Texture = loadTexture2D("texture/wadif2");
    if (!mNormalMap)
        mNormalMap = loadTexture2D("texture/normalMap");
    if (!mHalfVectorCubeMap && rend::renderer) {
        Vec3 light = mLightVector;  // the fill normalises its vector; the stored one stays as set
        mHalfVectorCubeMap = SmartPtr<rend::ITextureCube>(
            rend::makeNormalizedHalfVectorCubeMap(kCubeMapEdge, rend::TF_ARGB_8888, light, false));
    }
    mLayers[0] = {0, 0, 0.1f, 0.01f};
    mLayers[1] = {0, 0, 0.15f, 0.01f};
    mLayers[2] = {0, 0, 0.08f, -0.05f};
    // Divides by Base::mYScale, so the terrain's scale has to be set before init is called.
    setWaterLevel(height);
    mPatchCount = 0;
    setDiffuseWaterBlendMode();
    return true;
}

void Water::setWaterLevel(float height) {
    mHeight = height;
    // The cast truncates towards zero: height 5.3 at a scale of 0.5 gives 10.6 and so 10. The
    // bounds are the largest floats below 2^31 in size, as casting a larger one to int is
    // undefined.
    const float raw = height / Base::mYScale;
    // Outside the int range (or not a number) the level stands for no sample height.
    mRawHeight = raw > -2147483520.0f && raw < 2147483520.0f ? static_cast<int>(raw) : 0;
}

void Water::setLightVector(const Vec3& light) {
    if (light == mLightVector)
        return;
    mLightVector = light;
    if (mHalfVectorCubeMap) {
        // The fill gets a copy: were the stored vector normalised, the comparison above would miss
        // an unchanged light and rebuild the map again.
        Vec3 light = mLightVector;
        rend::calcCubeMap(mHalfVectorCubeMap.get(), kCubeMapEdge, light, false, rend::CMLTHalfVector);
    }
}

void Water::resetWaterPatches() {
    mPatchCount = 0;
    rewindWaterPatches();
}

// Call once per frame, as each call moves the textures on: with a frame time of 2, t is 0.15 and a
// speed of 0.1 adds 0.015 to the offset.
void Water::rewindWaterPatches() {
    mVertexCursor = mIndexCursor = 0;
    const float t = 0.075f * WorldPref::mFrameTime;
    for (Layer& layer : mLayers) {
        layer.offsetU += layer.speedU * t;
        layer.offsetV += layer.speedV * t;
    }
}

void Water::addWaterPatch(int x, int z) {
    // The vector keeps its full size from init; mPatchCount alone says how many entries are in
    // use.
    if (mPatchCount >= static_cast<int>(mPatches.size()))
        return;
    mPatches[static_cast<std::size_t>(mPatchCount++)] = {x, z, 0};
}

// Tests a sphere around the square against six planes whose normals point outwards. The radius is
// about half the diagonal: n = 32 gives 22.6. The test is coarse, so a square just outside a
// frustum corner can pass.
bool Water::cullWaterPatch(int x, int z, const Frustum& frustum) const {
    const int n = Base::mPatchSize - 1;
    const Vec3 centre(static_cast<float>(x * n + n / 2), static_cast<float>(mRawHeight) * Base::mYOverXZScale,
        static_cast<float>(z * n + n / 2));
    const float radius = 0.707f * static_cast<float>(n);
    for (int i = 0; i < 6; ++i) {
        const auto& plane = frustum.getPlane(i);
        if (plane.normal.dot(centre) + plane.d > radius)
            return false;
    }
    return true;
}

void Water::buildWaterVertexBuffers() {
    if (!mIndexBlock || !mBumpVertexBlock || !mLayerVertexBlock)
        return;
    void* indexData = nullptr;
    void* bumpData = nullptr;
    void* layerData = nullptr;
    // The three locks are tried independently and each is undone below only if it succeeded; the
    // squares are written only when all three hold.
    const bool locked = mIndexBlock->lock(&indexData, 0, 0);
    const bool bumpLocked = mBumpVertexBlock->lock(&bumpData, 0, 324 * static_cast<unsigned int>(mCapacity));
    const bool layerLocked = mLayerVertexBlock->lock(&layerData, 0, 288 * static_cast<unsigned int>(mCapacity));
    if (locked && bumpLocked && layerLocked) {
        auto* indexes = static_cast<std::uint16_t*>(indexData);
        auto* bump = static_cast<BumpVertex*>(bumpData);
        auto* layer = static_cast<LayerVertex*>(layerData);
        const float n = static_cast<float>(Base::mPatchSize - 1);
        const float half = n * Base::mXZScale / 2;
        const Layer &l1 = mLayers[0], &l2 = mLayers[1], &l3 = mLayers[2];
        for (int s = 0; s < mPatchCount; ++s) {
            mWaterPatch_t& square = mPatches[static_cast<std::size_t>(s)];
            const int c = mVertexCursor;
            const float x0 = static_cast<float>(square.mX) * n * Base::mXZScale;
            const float z0 = static_cast<float>(square.mZ) * n * Base::mXZScale;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const float x = x0 + static_cast<float>(i) * half, z = z0 + static_cast<float>(j) * half;
                    const int v = c + 3 * j + i;
                    // Coordinates come from the world position, so the textures run on across
                    // neighbouring squares: x = 100 at scale 0.012 gives 1.2 plus the scroll.
                    layer[v] = {x, mHeight, z, kWhite, x * mTexScale.y + l2.offsetU, z * mTexScale.y + l2.offsetV,
                        x * mTexScale.z + l3.offsetU, z * mTexScale.z + l3.offsetV};
                    // Uses the same positions as the diffuse vertices, so the second pass falls on
                    // the same surface at the same depth.
                    bump[v] = {x, mHeight, z, kWhite, x * mTexScale.x + l1.offsetU, z * mTexScale.x + l1.offsetV,
                        mEyePosition.x - x, mEyePosition.y - mHeight, mEyePosition.z - z};
                }
            mVertexCursor += kVerticesPerSquare;
            square.mFirstIndex = mIndexCursor;
            for (int r = 0; r < 2; ++r)
                for (int q = 0; q < 2; ++q) {
                    // b is the cell's first corner and b + 3 the one in the next row. For c = 0, r
                    // = 1, q = 0 the cell starts at 3 and yields 6, 4, 3 and 7, 4, 6, stored from
                    // index 12 on; both triangles wind the same way.
                    const int b = c + 3 * r + q;
                    const int triangles[6] = {b + 3, b + 1, b, b + 4, b + 1, b + 3};
                    for (int k = 0; k < 6; ++k)
                        indexes[mIndexCursor + 6 * (2 * r + q) + k] = static_cast<std::uint16_t>(triangles[k]);
                }
            mIndexCursor += kIndexesPerSquare;
        }
    }
    if (bumpLocked)
        mBumpVertexBlock->unlock(false);
    if (locked)
        mIndexBlock->unlock();
    if (layerLocked)
        mLayerVertexBlock->unlock(false);
}

void Water::draw(rend::IRenderContext*) {
    rend::IRenderer* renderer = rend::renderer;
    rend::IRenderStates* states = rend::renderStates;
    if (mPatchCount == 0 || !renderer || !states)
        return;
    buildWaterVertexBuffers();
    const unsigned int triangles = static_cast<unsigned int>(kTrianglesPerSquare * mPatchCount);

    // Each pass sits between push and pop, so its stage settings do not carry over into the next.
    states->push();
    states->setRenderState(D3DRS_LIGHTING, 0);
    states->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states->setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states->setTextureIM(0, mLayer1Texture.get());
    // Doubling the product keeps mid-tones from darkening: 0.5 * 0.5 * 2 = 0.5.
    states->setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
    states->setTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states->setTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states->setTextureIM(1, mLayer2Texture.get());
    renderer->setVertexBlock(mLayerVertexBlock.get(), 0);
    renderer->setIndexBlock(mIndexBlock.get(), 0);
    renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, 0, triangles);
    states->pop();

    states->push();
    states->setRenderState(D3DRS_LIGHTING, 0);
    states->setRenderState(D3DRS_ALPHABLENDENABLE, 1);
    // The highlight weights itself by its own colour: 0.8 over water of 0.5 gives 0.64 + 0.1 =
    // 0.74, and black leaves the water unchanged.
    states->setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCCOLOR);
    states->setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCCOLOR);
    states->setTextureIM(0, mNormalMap.get());
    states->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states->setTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    states->setTextureIM(1, mHalfVectorCubeMap.get());
    setAddressing(*states, 1, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP);
    // Multiplies the normal by the half vector, both packed into 0 to 1: two texels of (0.5, 0.5,
    // 1) give 4 * 0.25 = 1, full brightness.
    states->setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DOTPRODUCT3);
    states->setTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    states->setTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    states->setTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states->setTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TFACTOR);
    states->setTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_TEXTURE);
    // Supplies a constant alpha only; both blend factors read the colour, so it does not change
    // the highlight's strength.
    states->setRenderState(D3DRS_TEXTUREFACTOR, 0xA0A0A0A0);
    states->setTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT3);
    renderer->setVertexBlock(mBumpVertexBlock.get(), 0);
    renderer->setIndexBlock(mIndexBlock.get(), 0);
    renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, 0, triangles);
    states->pop();
}

}  // namespace quor::tal2::geom
