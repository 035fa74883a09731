// The ROAM terrain's frame: the view update, the window of patches around the camera, culling, and the
// splits that follow the variance trees within the triangle budget.
#include "geom/terrain/roam/RoamTerrain.h"

#include <cmath>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// x modulo m in 0 to m - 1, for negative x too.
int wrap(int x, int m) { return ((x % m) + m) % m; }

}  // namespace

// A count outside 1 to mMaxTriCount - 1 is ignored without notice, and an unchanged count keeps
// the current tessellation.
void RoamTerrain::setTargetTriCount(int count) {
    if (count > 0 && count < mMaxTriCount && count != mTargetTriCount) {
        mTargetTriCount = count;
        invalidateTessellation();
    }
}

void RoamTerrain::setViewDist(float nearDist, float farDist) {
    const float oldNear = mNearDist, oldFar = mFarDist;
    const int oldRadius = mPatchRadius;
    mNearDist = nearDist;
    mFarDist = farDist;
    // With a far distance of 1000, a patch diagonal of 360, a scale of 8 and a patch size of 33
    // this is 1360 / 8 / 33 = 5.15, so mPatchRadius becomes 5 + 2 = 7. A negative, huge or NaN
    // radius is replaced by 1000000 because casting it to int would be undefined; the clamp below
    // then cuts it to the map.
    const float radius = (farDist + Base::mWorldPatchDiagSize) / Base::mXZScale / static_cast<float>(Base::mPatchSize);
    mPatchRadius = (radius >= 0 && radius < 1e6f ? static_cast<int>(radius) : 1000000) + 2;
    if (mPatchRadius > mPatchesPerSide) {
        mPatchRadius = mPatchesPerSide;
        mFarDist = Base::mXZScale * static_cast<float>(mPatchesPerSide * Base::mPatchSize);
    }
    mFrustum.setFarDist(mFarDist / Base::mXZScale);
    mFrustum.setNearDist(mNearDist / Base::mXZScale);
    // A view distance beyond the map is clamped every frame: only a real change counts.
    if (mNearDist != oldNear || mFarDist != oldFar || mPatchRadius != oldRadius)
        invalidateTessellation();
}

void RoamTerrain::setFov(float fov, float aspect) {
    // The comparison has to come before the members are overwritten, or a change would go unseen.
    if (fov != mFov || aspect != mAspect)
        invalidateTessellation();
    mFov = fov;
    mAspect = aspect;
    mFrustum.setFov(fov, aspect);
}

void RoamTerrain::setViewMatrix(const Mat4& matrix) {
    // Cameras west or north of the origin see the repeated terrain like any other.
    const Mat4 previous = mViewMatrix;
    mViewMatrix = matrix;
    const Vec3 eye = matrix.at(3);
    mEye.set(eye.x * Base::mOneOverXZScale, eye.y / Base::mYScale, eye.z * Base::mOneOverXZScale);
    // floor rather than a plain cast: -0.25 must give patch -1, while a cast would give 0 and
    // merge the two patches beside the origin.
    mCameraPatchX = static_cast<int>(std::floor(mEye.x / static_cast<float>(Base::mPatchSize)));
    mCameraPatchZ = static_cast<int>(std::floor(mEye.z / static_cast<float>(Base::mPatchSize)));
    // The translation is scaled alike on all three axes, so the frustum counts in sample spacings;
    // heights need mYOverXZScale before they are tested against it.
    mViewMatrix.at(3) = eye * Base::mOneOverXZScale;
    if (std::memcmp(&previous, &mViewMatrix, sizeof previous) != 0)
        invalidateTessellation();
    mWater.setCurrentEyePosition(eye);
}

// Averages the threshold with itself scaled by used over target. Quality 10 with 15000 triangles
// used of 10000 wanted gives 0.5 * (10 + 15) = 12.5; a higher threshold splits less, so the count
// drifts towards the target over several frames.
float RoamTerrain::calcNewQuality(float quality, int used) const {
    const float next = 0.5f * (quality + quality * static_cast<float>(used) / static_cast<float>(mTargetTriCount));
    return next > mMinQuality ? next : mMinQuality;
}

float RoamTerrain::triangulate() {
    if (!mInitialised)
        return 0;
    // The old mesh lives in the shared triangle pool, so it is reusable only while this terrain
    // still owns the pool at the recorded generation. An unsettled threshold forces another pass
    // even when the camera stands still.
    if (mTessellationValid && mQualitySettled && mPoolGeneration == Base::mPoolGeneration &&
        Base::mPoolOwner == this) {
        mWater.rewindWaterPatches();
        return mQuality;
    }
    // The order matters: resetPatches culls with the transformed frustum and takes its root
    // triangles from the freshly reset pool.
    mFrustum.transform(mViewMatrix);
    Base::resetBinTriPool();
    resetPatchPool();
    resetPatches();
    for (BinTriPatch* patch : mVisiblePatches)
        splitPatch(patch);
    const int used = (Base::mBinTriPoolSize - Base::mFreeBinTriCnt) / 2;
    const float quality = mQuality;
    mQuality = calcNewQuality(mQuality, used);
    // Settled: the pool did not run out and the threshold moved by less than 5 %.
    mQualitySettled = Base::mError == 0 && std::fabs(mQuality - quality) < 0.05f * quality;
    mTessellationValid = true;
    mPoolGeneration = Base::mPoolGeneration;
    return mQuality;
}

// The grid wraps around, so cells a multiple of mPatchGridSize apart share a slot; readers must
// compare the patch's own mGridX and mGridZ.
int RoamTerrain::gridIndex(int x, int z) const {
    return mPatchGridSize * wrap(z + mPatchesPerSide, mPatchGridSize) + wrap(x + mPatchesPerSide, mPatchGridSize);
}

// Hands patches out from the top of the array downwards, so raising mFreeDynamicPatches by one
// gives back exactly the latest patch.
BinTriPatch* RoamTerrain::allocPatch() {
    if (mFreeDynamicPatches <= 0)
        return nullptr;
    return &mDynamicPatches[static_cast<std::size_t>(--mFreeDynamicPatches)];
}

// Builds the patch for cell (x, z) of the endlessly repeated map from the source patch at the
// wrapped coordinates. Null means no free patch, ground under the sea floor, a source without
// roots, or fewer than two free triangles.
BinTriPatch* RoamTerrain::allocDynamicPatch(int x, int z) {
    BinTriPatch* patch = allocPatch();
    if (!patch)
        return nullptr;
    const int n = mPatchesPerSide, size = Base::mPatchSize - 1;
    const BinTriPatch& source = mPatches[static_cast<std::size_t>(wrap(z, n)) * n + wrap(x, n)];
    patch->mWaterState = source.mWaterState;
    if (source.mWaterState == PWSUnderSeaFloor || !source.mLeftRoot || !Base::reserve(2)) {
        ++mFreeDynamicPatches;
        return nullptr;
    }
    patch->mLeftRoot = Base::allocBinTri();
    patch->mRightRoot = Base::allocBinTri();
    patch->mLeftRoot->reset(1, 0.0f);
    patch->mRightRoot->reset(1, 0.0f);
    patch->mLeftRoot->mBaseNeighbor = patch->mRightRoot;
    patch->mRightRoot->mBaseNeighbor = patch->mLeftRoot;
    patch->mVarianceLeft = source.mVarianceLeft;
    patch->mVarianceRight = source.mVarianceRight;
    patch->mTexture = source.mTexture;
    // Neighbouring patches share their edge samples, so cells are mPatchSize - 1 apart: with a
    // patch size of 33, cell 2 starts at sample 64.
    patch->mOriginX = x * size;
    patch->mOriginZ = z * size;
    patch->mBoundingBox = source.mBoundingBox;
    const Vec3 offset(static_cast<float>(patch->mOriginX), 0, static_cast<float>(patch->mOriginZ));
    patch->mBoundingBox.mMin += offset;
    patch->mBoundingBox.mMax += offset;
    return patch;
}

void RoamTerrain::resetPatches() {
    std::fill(mPatchGrid.begin(), mPatchGrid.end(), nullptr);
    mWater.resetWaterPatches();
    mVisiblePatches.clear();
    mVisibleCount = 0;
    // The window is half open: camera patch 10 with radius 3 covers cells 7 to 12.
    for (int z = mCameraPatchZ - mPatchRadius; z < mCameraPatchZ + mPatchRadius; ++z)
        for (int x = mCameraPatchX - mPatchRadius; x < mCameraPatchX + mPatchRadius; ++x) {
            BinTriPatch* patch = allocDynamicPatch(x, z);
            if (patch && cullPatch(patch, mFrustum)) {
                patch->mGridX = x;
                patch->mGridZ = z;
                mVisiblePatches.push_back(patch);
                ++mVisibleCount;
                mPatchGrid[static_cast<std::size_t>(gridIndex(x, z))] = patch;
                if (patch->mWaterState == PWSReachesWater)
                    mWater.addWaterPatch(x, z);
                continue;
            }
            // A cell without a visible terrain patch can still show water, so its square is tested
            // on its own.
            if (mWater.cullWaterPatch(x, z, mFrustum))
                mWater.addWaterPatch(x, z);
            if (patch)
                ++mFreeDynamicPatches;
        }
    auto at = [this](int x, int z) -> BinTriPatch* {
        BinTriPatch* found = mPatchGrid[static_cast<std::size_t>(gridIndex(x, z))];
        return found && found->mGridX == x && found->mGridZ == z ? found : nullptr;
    };
    // Linking needs a second pass, since the right and lower neighbours are not yet in the grid
    // while a patch is being laid out.
    for (BinTriPatch* patch : mVisiblePatches) {
        const int x = patch->mGridX, z = patch->mGridZ;
        BinTriPatch* left = at(x - 1, z);
        BinTriPatch* right = at(x + 1, z);
        BinTriPatch* up = at(x, z - 1);
        BinTriPatch* down = at(x, z + 1);
        // The left root's legs lie on the patch's x = 0 and z = 0 edges, the right root's on the
        // opposite two. A null neighbour marks the rim of the visible set.
        patch->mLeftRoot->mLeftNeighbor = left ? left->mRightRoot : nullptr;
        patch->mRightRoot->mLeftNeighbor = right ? right->mLeftRoot : nullptr;
        patch->mLeftRoot->mRightNeighbor = up ? up->mRightRoot : nullptr;
        patch->mRightRoot->mRightNeighbor = down ? down->mLeftRoot : nullptr;
        patch->mLeftRoot->mBaseNeighbor = patch->mRightRoot;
        patch->mRightRoot->mBaseNeighbor = patch->mLeftRoot;
    }
}

// Tests the three corners, each lowered and raised by the variance, as six points. Returns 3 when
// no point is outside a plane, 0 when one plane has all six outside, and 1 when neither can be
// shown.
std::uint8_t RoamTerrain::cullSlab(const BinTriPatch& patch, PatchCorner a, PatchCorner b, PatchCorner c,
    int variance) const {
    unsigned int all = 0x3F, any = 0;
    for (const PatchCorner& corner : {a, b, c}) {
        const float x = static_cast<float>(patch.mOriginX + corner.x);
        const float z = static_cast<float>(patch.mOriginZ + corner.z);
        const float height = static_cast<float>(patch.getHSample(corner.x, corner.z)) * Base::mYOverXZScale;
        for (const float y : {height - static_cast<float>(variance), height + static_cast<float>(variance)}) {
            const unsigned int code = mFrustum.getOutcode(Vec3(x, y, z));
            all &= code;
            any |= code;
        }
    }
    return any == 0 ? 3 : all != 0 ? 0 : 1;
}

// Stores a cull state for both root triangles, which split later passes down; one root not wholly
// outside is enough to keep the patch.
bool RoamTerrain::cullPatch(BinTriPatch* patch, const Frustum&) {
    if (!patch->mVarianceLeft || !patch->mVarianceRight)
        return false;
    const int n = Base::mPatchSize - 1;
    patch->mLeftRoot->mCullState = cullSlab(*patch, {0, 0}, {0, n}, {n, 0}, patch->mVarianceLeft[1]);
    patch->mRightRoot->mCullState = cullSlab(*patch, {n, n}, {n, 0}, {0, n}, patch->mVarianceRight[1]);
    return patch->mLeftRoot->mCullState != 0 || patch->mRightRoot->mCullState != 0;
}

// Sets mCurrentPatch and mCurrentVariance, which split reads; the variance tree must be switched
// before the right root is refined.
void RoamTerrain::splitPatch(BinTriPatch* patch) {
    if (Base::mError)
        return;
    const int n = Base::mPatchSize - 1;
    mCurrentPatch = patch;
    mCurrentVariance = patch->mVarianceLeft;
    split(patch->mLeftRoot, {0, 0}, {0, n}, {n, 0}, 1);
    mCurrentVariance = patch->mVarianceRight;
    split(patch->mRightRoot, {n, n}, {n, 0}, {0, n}, 1);
}

// Nodes are numbered as in a heap: the root is 1 and the children of node are 2 * node and 2 *
// node + 1, in step with the variance tree.
void RoamTerrain::split(BinTree* tri, PatchCorner apex, PatchCorner left, PatchCorner right, int node) {
    if (Base::mError)
        return;
    const float variance = mCurrentVariance[node];
    const PatchCorner middle{(left.x + right.x) >> 1, (left.z + right.z) >> 1};
    const float dx = static_cast<float>(mCurrentPatch->mOriginX + middle.x) - mEye.x;
    const float dz = static_cast<float>(mCurrentPatch->mOriginZ + middle.z) - mEye.z;
    const float bias = mVarianceBias + variance;
    // Squared ratio of height error to horizontal distance, which avoids a square root: a bias of
    // 4 at distance 20 gives 16 / 400 = 0.04.
    const float a = bias * bias / (dx * dx + dz * dz);
    const float d = a - mQuality;
    tri->mMorph = d < 0 ? 0.0f : d <= Base::mMorphRange ? d * Base::mOneOverMorphRange : 1.0f;
    // The triangle may already have children from a neighbour's split; it is then descended into
    // even if its own error is below the threshold.
    if (!tri->mLeftChild && tri->mCullState != 0 && a >= mQuality)
        tri->splitTriangle();
    if (!tri->mLeftChild)
        return;
    // Only a straddling triangle is tested again; wholly inside or outside holds for its children
    // too. From node 513 on, children inherit the state untested.
    if (tri->mCullState == 1 && node <= 512) {
        tri->mLeftChild->mCullState = cullSlab(*mCurrentPatch, middle, apex, left, mCurrentVariance[2 * node]);
        tri->mRightChild->mCullState = cullSlab(*mCurrentPatch, middle, right, apex, mCurrentVariance[2 * node + 1]);
    } else {
        tri->mLeftChild->mCullState = tri->mRightChild->mCullState = tri->mCullState;
    }
    // Keeps child indexes inside the variance tree: with a size of 1024 the last node descended
    // from is 511, whose right child is 1023.
    if (node < mVarianceSize / 2) {
        split(tri->mLeftChild, middle, apex, left, 2 * node);
        split(tri->mRightChild, middle, right, apex, 2 * node + 1);
    }
}

}  // namespace quor::tal2::geom
