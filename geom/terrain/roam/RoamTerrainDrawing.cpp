// The ROAM terrain's drawing: the frame's view update and tessellation, then one indexed triangle list
// per root triangle of every visible patch, with its colour texture and the detail texture, and the
// water last.
#include "geom/terrain/roam/RoamTerrain.h"

#include "geom/terrain/patchdraw/StageStates.h"
#include "geom/terrain/roam/RoamTerrainTemplate.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"

#include <cstring>

namespace quor::tal2::geom {

namespace {

constexpr unsigned int kVertexFormat = 0x2441;

// Copied byte for byte into the locked vertex block, so the field order must agree with
// kVertexFormat; eight four-byte fields give the 32 bytes asserted below.
struct TerrainVertex {
    float x, y, z;
    std::uint32_t colour;
    float u, v;
    float detailU, detailV;
};
static_assert(sizeof(TerrainVertex) == 32);

// The colour texture's coarsest level worth selecting, found once from the first texture drawn.
int textureLodLevels = -1;

}  // namespace

void RoamTerrain::draw(rend::IRenderView* view, rend::IRenderContext*) {
    rend::IRenderer* renderer = rend::renderer;
    rend::IRenderStates* states = rend::renderStates;
    if (!renderer || !states || !view || !mTemplate)
        return;
    // This push and the one before the lighting state are undone by the two pops after the loop,
    // so the water is drawn without the terrain's own states.
    states->push();
    states->setTransform(D3DTS_WORLD, mTemplate->mScaleMatrix);
    mWater.setTexScale(mTemplate->getWaterTexScale());
    if (view->getViewDistance() != mFarDist || view->getNearPlane() != mNearDist)
        setViewDist(view->getNearPlane(), view->getViewDistance());
    const float aspect = view->getAspect();
    if (view->getFieldOfView() / aspect != mFov)
        setFov(view->getFieldOfView() / aspect, aspect);
    setViewMatrix(view->getTransformation());
    triangulate();
    // The blocks are made on the first draw and then kept, with the vertex block sized by
    // mVertexCapacity as it stands at that moment.
    if (!mVertexBlock) {
        renderer->beginBlockCluster("Dynamic:256", 0, 0, "");
        mVertexBlock = SmartPtr<rend::IVertexBlock>(
            renderer->createVertexBlock(rend::BF_DYNAMIC, kVertexFormat, static_cast<unsigned int>(mVertexCapacity)));
        renderer->endBlockCluster();
        renderer->beginBlockCluster("", 0, 0, "");
        mIndexBlock = SmartPtr<rend::IIndexBlock>(
            renderer->createIndexBlock(rend::BF_DYNAMIC, rend::IndexFormat16, kMaxRootIndexes));
        renderer->endBlockCluster();
    }
    // Read on every draw, so a changed setting shows in the next frame; addVertex multiplies the
    // patch-local corner by it.
    mDetailScaleU = mDetailScaleV = mTemplate->getDetailTexScale();

    states->push();
    states->setRenderState(D3DRS_LIGHTING, 0);
    setAddressing(*states, 0, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP);
    if (mDetailTexture) {
        setDetailStage(*states, 1, D3DTEXF_LINEAR);
        states->setTextureIM(1, mDetailTexture.get());
    }
    const int n = Base::mPatchSize - 1;
    bool drawing = mVertexBlock && mIndexBlock;
    for (std::size_t i = 0; drawing && i < mVisiblePatches.size(); ++i) {
        BinTriPatch* patch = mVisiblePatches[i];
        // Set before anything else in the loop: the texture scales, height samples and vertex
        // origins are all read through mCurrentPatch.
        mCurrentPatch = patch;
        if (patch->mTexture)
            setTextureScales(patch->mTexture);
        // The two roots share the diagonal from (0, n) to (n, 0) and have their apexes at opposite
        // corners. A false result ends the loop and also skips the water.
        drawing = drawRoot(patch->mLeftRoot, {0, 0}, {0, n}, {n, 0}) &&
                  drawRoot(patch->mRightRoot, {n, n}, {n, 0}, {0, n});
    }
    states->pop();
    states->pop();
    if (drawing && mWaterLevel > 0)
        mWater.draw(nullptr);
}

// Insets the colour texture by one texel on each side. With a width of 256 and n = 32, corner 0
// maps to 1/256 and corner 32 to 1/256 + 254/256 = 255/256. A zero width keeps the previous
// scales.
void RoamTerrain::setTextureScales(rend::ITexture2D* texture) {
    const float width = static_cast<float>(texture->getWidth());
    if (width > 0) {
        mTexScaleU = mTexScaleV = (width - 2) / (static_cast<float>(Base::mPatchSize - 1) * width);
        mTexelOffset = 1 / width;
    }
    if (textureLodLevels == -1)
        textureLodLevels = static_cast<int>(texture->getNumLods()) - 2;
    // The level grows linearly with distance and is cut to a whole number: with 7 levels, half of
    // mTextureLodRange gives 3.5 and selects 3, and anything beyond the range stays at 7.
    float lod = mCurrentPatch->mLodDistance / mTextureLodRange * static_cast<float>(textureLodLevels);
    lod = lod > static_cast<float>(textureLodLevels) ? static_cast<float>(textureLodLevels) : lod;
    texture->setMaxLod(lod > 0 ? static_cast<unsigned int>(lod) : 0u);
}

// Refills the same two blocks from the start for each root, so the draw call must be issued before
// the next root is built. Only a failed index lock returns false and stops the frame's terrain; a
// failed vertex lock skips just this root.
bool RoamTerrain::drawRoot(BinTree* root, PatchCorner apex, PatchCorner left, PatchCorner right) {
    void* indexes = nullptr;
    void* vertices = nullptr;
    if (!mIndexBlock->lock(&indexes, 0, 0))
        return false;
    if (!mVertexBlock->lock(&vertices, 0, static_cast<unsigned int>(mVertexCapacity) * sizeof(TerrainVertex))) {
        mIndexBlock->unlock();
        return true;
    }
    mIndexData = static_cast<std::uint16_t*>(indexes);
    mVertexData = static_cast<unsigned char*>(vertices);
    mIndexTriangles = 0;
    mVertexCount = 0;
    const std::uint16_t a = addVertex(apex, static_cast<float>(mCurrentPatch->getHSample(apex.x, apex.z)));
    const std::uint16_t l = addVertex(left, static_cast<float>(mCurrentPatch->getHSample(left.x, left.z)));
    const std::uint16_t r = addVertex(right, static_cast<float>(mCurrentPatch->getHSample(right.x, right.z)));
    drawTriangleRec2(root, a, l, r, apex, left, right);
    mVertexBlock->unlock(false);
    mIndexBlock->unlock();
    mVertexData = nullptr;
    mIndexData = nullptr;
    if (mIndexTriangles > 0) {
        rend::IRenderer* renderer = rend::renderer;
        rend::IRenderStates* states = rend::renderStates;
        renderer->setVertexBlock(mVertexBlock.get(), 0);
        renderer->setIndexBlock(mIndexBlock.get(), 0);
        states->push();
        states->setTextureIM(0, mCurrentPatch->mTexture);
        renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, 0, static_cast<unsigned int>(mIndexTriangles));
        states->pop();
    }
    return true;
}

// Needs the vertex block locked and room for one more vertex. Positions are in unscaled sample
// units, which the world matrix set in draw scales; texture coordinates are relative to the patch.
// Returns the new vertex's index.
std::uint16_t RoamTerrain::addVertex(PatchCorner corner, float height) {
    TerrainVertex vertex{static_cast<float>(mCurrentPatch->mOriginX + corner.x), height,
        static_cast<float>(mCurrentPatch->mOriginZ + corner.z), 0xFFFFFFFF,
        mTexelOffset + static_cast<float>(corner.x) * mTexScaleU, mTexelOffset + static_cast<float>(corner.z) * mTexScaleV,
        static_cast<float>(corner.x) * mDetailScaleU, static_cast<float>(corner.z) * mDetailScaleV};
    std::memcpy(mVertexData + static_cast<std::size_t>(mVertexCount) * sizeof(TerrainVertex), &vertex, sizeof vertex);
    return static_cast<std::uint16_t>(mVertexCount++);
}

// Walks the triangle tree depth first: a culled node drops its whole subtree, a leaf writes three
// indexes, and an inner node adds the middle of its left-right edge and recurses. Siblings reuse
// that vertex by index.
void RoamTerrain::drawTriangleRec2(BinTree* tri, std::uint16_t iApex, std::uint16_t iLeft, std::uint16_t iRight,
    PatchCorner apex, PatchCorner left, PatchCorner right) {
    if (tri->mCullState == 0)
        return;
    if (!tri->mLeftChild) {
        // The index block holds every leaf of a root; the check keeps a damaged tree inside it.
        if (3 * mIndexTriangles + 3 > kMaxRootIndexes)
            return;
        tri->mIndexOffset = static_cast<std::uint16_t>(3 * mIndexTriangles);
        std::uint16_t* out = mIndexData + 3 * mIndexTriangles;
        out[0] = iApex;
        out[1] = iLeft;
        out[2] = iRight;
        ++mIndexTriangles;
        return;
    }
    // With the vertex block full, the subtree is left out rather than written past the end.
    if (mVertexCount >= mVertexCapacity)
        return;
    const PatchCorner middle{(left.x + right.x) >> 1, (left.z + right.z) >> 1};
    // Two triangles that are each other's base neighbour share this middle point but compute it
    // separately. Averaging gives both the same height, for example 0.4 and 0.8 become 0.6 on
    // either side, and so avoids a crack.
    float morph = tri->mMorph;
    if (tri->mBaseNeighbor && tri->mBaseNeighbor->mBaseNeighbor == tri)
        morph = 0.5f * (tri->mMorph + tri->mBaseNeighbor->mMorph);
    // Morph 0 keeps the middle on the coarse edge and 1 puts it on its real sample. For ends 100
    // and 140, a sample of 130 and morph 0.25, the height is 120 + 0.25 * 10 = 122.5.
    const int lower = (mCurrentPatch->getHSample(left.x, left.z) + mCurrentPatch->getHSample(right.x, right.z)) >> 1;
    const int actual = mCurrentPatch->getHSample(middle.x, middle.z);
    const float height = static_cast<float>(lower) + morph * static_cast<float>(actual - lower);
    const std::uint16_t iMiddle = addVertex(middle, height);
    // The middle becomes the apex of both children, and this corner order keeps the parent's
    // winding.
    drawTriangleRec2(tri->mLeftChild, iMiddle, iApex, iLeft, middle, apex, left);
    drawTriangleRec2(tri->mRightChild, iMiddle, iRight, iApex, middle, right, apex);
}

}  // namespace quor::tal2::geom
