// The ROAM terrain's life: construction from its template, init with the height map, patches, pool and
// water, and shutdown.
#include "geom/terrain/roam/RoamTerrain.h"

#include "core/ClassManager.h"
#include "core/StringHelpers.h"
#include "geom/terrain/TerrainBase.h"
#include "geom/terrain/TerrainTextures.h"
#include "geom/terrain/roam/RoamTerrainTemplate.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"

#include <algorithm>
#include <new>

namespace quor::tal2::geom {

namespace {

// The terrain whose height map the height-map singleton holds: only it clears the map.
const RoamTerrain* heightMapOwner = nullptr;

// A float as a whole number, 0 outside the int range.
int toInt(float value) { return value > -2147483520.0f && value < 2147483520.0f ? static_cast<int>(value) : 0; }

}  // namespace

RoamTerrain::RoamTerrain(RoamTerrainTemplate* terrainTemplate) {
    mBoundingBox.mMin.set(0, 0, 0);
    mBoundingBox.mMax.set(0, 0, 0);
    mBoundingBox.mRadiiStale = true;
    mViewMatrix.setIdentity();
    if (!terrainTemplate)
        return;
    mTemplate.share(terrainTemplate);
    mTexOffsetX = terrainTemplate->getTexOffsetX();
    mTexOffsetY = terrainTemplate->getTexOffsetY();
    mTexBaseName = terrainTemplate->getTexBaseName().str();
    mWaterLevel = terrainTemplate->getWaterLevel();
    mSeaFloorLevel = terrainTemplate->getSeaFloorLevel();
    // The result is dropped here; isInitialised tells whether it worked.
    init();
}

RoamTerrain::~RoamTerrain() {
    shutdown();
    if (mTemplate)
        mTemplate->forgetTerrain(this);
}

IBase* RoamTerrain::queryInterface(unsigned int iid) {
    if (iid == IID_IRenderable)
        return static_cast<IGeometry*>(this);
    return RefCountedOn::queryInterface(iid);
}

IGeometryTemplate* RoamTerrain::getTemplate() { return mTemplate.get(); }

Vec3& RoamTerrain::getShadowAmbient() {
    static Vec3 zero(0, 0, 0);
    return zero;
}

Vec3& RoamTerrain::getShadowStaticObjectsCullBox() {
    static Vec3 zero(0, 0, 0);
    return zero;
}

IHeightMapDeformable* RoamTerrain::deformable() const {
    return heightMap ? static_cast<IHeightMapDeformable*>(heightMap->queryInterface(IID_IHeightMapDeformable))
                     : nullptr;
}

bool RoamTerrain::init() {
    if (!mTemplate)
        return false;
    const RoamTerrainTemplate& settings = *mTemplate;
    Base::mWorldSize = settings.getWorldSize();
    // The setting is the height of 256 raw steps: with a setting of 1, a raw height of 512 becomes
    // 2 world units.
    Base::mYScale = settings.getYScale() / 256;
    Base::calcScales();
    const io::GamePath file = settings.getFile();
    const int targetTriCount = settings.getTargetTriCount();
    // Twenty nodes per wanted triangle. The limit of 3355443 triangles keeps the product at
    // 67108860 or less, well inside an int; a count outside the range gives 0, which makes init
    // fail further down.
    const int poolSize = targetTriCount > 0 && targetTriCount <= (1 << 26) / 20 ? 20 * targetTriCount : 0;
    float aspect = 0.75f, fov = 1.0f, nearDist = 1.0f, farDist = 1000.0f;
    if (rend::IRenderView* view = rend::renderView) {
        aspect = view->getAspect();
        fov = view->getFieldOfView();
        nearDist = view->getNearPlane();
        farDist = view->getViewDistance();
    }
    if (mInitialised)
        shutdown();
    // The terrain before this one goes first, with what it owns, so it cannot free what this one loads.
    if (terrainBase != this)
        setTerrainBase(nullptr);
    if (!heightMap && classManager)
        classManager->setSingletonClass("HeightMap", CID_HeightMap);
    IHeightMapDeformable* map = deformable();
    if (!map || !map->load(file))
        return false;
    // From here on the map belongs to this terrain, so the failures below go through shutdown,
    // which clears it.
    heightMapOwner = this;
    const int side = heightMap->getSizeX();
    // Patches are 64 samples wide, so a side of 512 gives 8 per row. A side below 64 gives 0 and
    // is refused.
    const int n = side / (Base::mPatchSize - 1);
    if (n <= 0 || poolSize <= 0) {
        shutdown();
        return false;
    }
    Base::mHeightmapSize = side;
    // The first call used the previous map size. With a world of 4096 and a map side of 1024 the
    // scale now becomes 4 and the shift 2.
    Base::calcScales();
    mMaxTriCount = mTargetTriCount = poolSize;
    if (!Base::initBinTriPool(poolSize, this)) {
        shutdown();
        return false;
    }
    Base::resetBinTriPool();
    mVarianceSize = (Base::mPatchSize - 1) * (Base::mPatchSize - 1);
    if (!allocatePatches(n)) {
        shutdown();
        return false;
    }
    mVisiblePatches.clear();
    mWater.init(4 * n * n, mWaterLevel);
    mWater.setTexScale(settings.getWaterTexScale());
    mCameraPatchX = mCameraPatchZ = 0;
    // No shutdown is needed on this path, because initPatches has already run it before returning
    // -1.
    if (initPatches() < 0)
        return false;
    mDetailTexture = loadTexture2DFullDetail(settings.getDetailTexName());
    // The frustum works in samples, so world distances are divided by the scale: a far distance of
    // 1000 at scale 8 becomes 125.
    mFrustum.setupFrustum(fov / aspect, aspect, nearDist / Base::mXZScale, farDist / Base::mXZScale);
    setViewDist(nearDist, farDist);
    setFov(fov / aspect, aspect);
    mQuality = 0.06f;
    calcBoundingBox();
    setTargetTriCount(settings.getTargetTriCount());
    mInitialised = true;
    if (terrainBase != this)
        setTerrainBase(this);
    mTemplate->mScaleMatrix.setIdentity();
    mTemplate->mScaleMatrix(0, 0) = Base::mXZScale;
    mTemplate->mScaleMatrix(1, 1) = Base::mYScale;
    mTemplate->mScaleMatrix(2, 2) = Base::mXZScale;
    return true;
}

// For n = 8 this makes 64 static patches, 256 dynamic ones and a grid of 24 by 24 cells. The
// counts are set only after all three vectors have their size; when memory runs out, init's
// shutdown clears those already grown.
bool RoamTerrain::allocatePatches(int n) {
    try {
        mPatches.resize(static_cast<std::size_t>(n) * n);
        mDynamicPatches.resize(4 * static_cast<std::size_t>(n) * n);
        mPatchGrid.assign(9 * static_cast<std::size_t>(n) * n, nullptr);
    } catch (const std::bad_alloc&) {
        return false;
    }
    mPatchesPerSide = n;
    mDynamicPatchCount = mFreeDynamicPatches = 4 * n * n;
    mPatchGridSize = 3 * n;
    return true;
}

std::string RoamTerrain::textureName(int x, int z, bool withExtension) const {
    // Each number has at least two digits: base name "gw" with column 3, row 11 and no offsets
    // gives "gw03x11". A negative offset counts as 0.
    return formatString(withExtension ? "%s%.2dx%.2d.tga" : "%s%.2dx%.2d", mTexBaseName.c_str(),
        x - std::max(0, mTexOffsetX), z - std::max(0, mTexOffsetY));
}

int RoamTerrain::initPatches() {
    const int n = mPatchesPerSide, size = Base::mPatchSize - 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            BinTriPatch& patch = mPatches[static_cast<std::size_t>(z) * n + x];
            patch.mOriginX = x * size;
            patch.mOriginZ = z * size;
            // A patch under the sea floor keeps null roots, trees and texture, so other code must
            // check before using them. This is also why setWaterLevel does not reclassify such
            // patches.
            if (patch.calcIsUnderWater(toInt(mWaterLevel), toInt(mSeaFloorLevel)) == PWSUnderSeaFloor)
                continue;
            patch.mVarianceLeft = new (std::nothrow) std::uint8_t[static_cast<std::size_t>(mVarianceSize)]();
            patch.mVarianceRight = new (std::nothrow) std::uint8_t[static_cast<std::size_t>(mVarianceSize)]();
            patch.mLeftRoot = new (std::nothrow) BinTree;
            patch.mRightRoot = new (std::nothrow) BinTree;
            // One test covers the four allocations. The pointers are already stored in the patch,
            // so shutdown frees those that succeeded, and deleting a null one does nothing.
            if (!patch.mVarianceLeft || !patch.mVarianceRight || !patch.mLeftRoot || !patch.mRightRoot) {
                shutdown();
                return -1;
            }
            patch.mLeftRoot->reset(1, 1.0f);
            patch.mRightRoot->reset(1, 1.0f);
            // The two roots face each other across the patch's diagonal. Linking them both ways
            // lets splitTriangle treat them as a diamond from the first split.
            patch.mLeftRoot->mBaseNeighbor = patch.mRightRoot;
            patch.mRightRoot->mBaseNeighbor = patch.mLeftRoot;
            patch.calcBoundingBox();
            SmartPtr<rend::ITexture2D> texture = loadTexture2D(textureName(x, z, false));
            if (!texture)
                texture = loadTexture2D(textureName(x, z, true));
            // The patch takes over the reference, which freePatches releases. The pointer is null
            // when neither name could be loaded.
            patch.mTexture = texture.detach();
            patch.calcVarianceTree(mVarianceSize);
        }
    return 1;
}

// Only the static patches are freed one by one. The dynamic ones share their trees and textures
// and take their roots from the pool, so deleting through them would free the same memory twice.
void RoamTerrain::freePatches() {
    for (BinTriPatch& patch : mPatches) {
        if (patch.mTexture)
            patch.mTexture->release();
        delete[] patch.mVarianceLeft;
        delete[] patch.mVarianceRight;
        delete patch.mLeftRoot;
        delete patch.mRightRoot;
    }
    mPatches.clear();
    mDynamicPatches.clear();
    mPatchGrid.clear();
    mPatchesPerSide = mDynamicPatchCount = mFreeDynamicPatches = mPatchGridSize = 0;
}

// Also runs from a half-finished init, so each step has to cope with nothing having been built.
// The height map is cleared only by the terrain that loaded it, and the pool is likewise released
// only by its owner.
void RoamTerrain::shutdown() {
    if (heightMapOwner == this) {
        heightMapOwner = nullptr;
        if (heightMap)
            heightMap->clear();
    }
    freePatches();
    Base::releaseBinTriPool(this);
    mVisiblePatches.clear();
    mVisibleCount = 0;
    mVertexBlock = SmartPtr<rend::IVertexBlock>();
    mIndexBlock = SmartPtr<rend::IIndexBlock>();
    mDetailTexture = SmartPtr<rend::ITexture2D>();
    mInitialised = false;
    invalidateTessellation();
}

// Coordinates do not wrap here: anything outside the static patches gives null, and so does every
// position after a shutdown.
BinTriPatch* RoamTerrain::getPatch(int x, int z) {
    const int n = mPatchesPerSide;
    return x >= 0 && z >= 0 && x < n && z < n ? &mPatches[static_cast<std::size_t>(z) * n + x] : nullptr;
}

void RoamTerrain::setWaterLevel(float height) {
    // The kept tessellation was made with the old water states, so the next frame must not reuse
    // it.
    invalidateTessellation();
    mWaterLevel = height;
    mWater.setWaterLevel(height);
    // Under the sea floor stays under it: only reaching the water or not changes.
    for (BinTriPatch& patch : mPatches)
        if (patch.mWaterState != PWSUnderSeaFloor)
            patch.calcIsUnderWater(toInt(mWaterLevel), toInt(mSeaFloorLevel));
}

void RoamTerrain::calcBoundingBox() {
    mBoundingBox.mMin.set(0, 0, 0);
    // Uses the highest 16-bit height instead of the map's real maximum, so editing heights does
    // not make the box too small. With a Y scale of 1/256 the top is just under 256.
    mBoundingBox.mMax.set(Base::mWorldSize, 65535 * Base::mYScale, Base::mWorldSize);
    mBoundingBox.mRadiiStale = true;
}

}  // namespace quor::tal2::geom
