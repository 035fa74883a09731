/*
 * Derives from the height map what the terrain needs to know about one patch: how rough it is, how
 * it lies to the water and how high it reaches. Positions are relative to mOriginX and mOriginZ,
 * so the origin must be set, and heightMap be present, before anything is calculated.
 * calcVarianceTree starts calcVariance on two triangles that share the diagonal from (0, n) to (n,
 * 0).
 */
#include "geom/terrain/roam/BinTriPatch.h"

#include "geom/api/IHeightMap.h"

#include <algorithm>
#include <cstdlib>

namespace quor::tal2::geom {

BinTriPatch::BinTriPatch() : mTexture(nullptr) {
    mBoundingBox.mMin.set(0, 0, 0);
    mBoundingBox.mMax.set(0, 0, 0);
    mBoundingBox.mRadiiStale = true;
}

int BinTriPatch::getHSample(int x, int z) const { return heightMap->getHeight(mOriginX + x, mOriginZ + z); }

void BinTriPatch::calcVarianceTree(int count) {
    const int n = Base::mPatchSize - 1;
    calcVariance({0, 0}, {0, n}, {n, 0}, 1, mVarianceLeft, count);
    calcVariance({n, n}, {n, 0}, {0, n}, 1, mVarianceRight, count);
}

// A node's children are 2 * node and 2 * node + 1, and each value is the largest of its subtree,
// so no child exceeds its parent. A difference of 700 is stored as 2. With 65 samples a side,
// count 4096 ends the recursion just before a middle would fall between samples.
int BinTriPatch::calcVariance(PatchCorner apex, PatchCorner left, PatchCorner right, int node, std::uint8_t* buffer,
    int count) {
    if (node >= count)
        return 0;
    const int hL = getHSample(left.x, left.z);
    const int hR = getHSample(right.x, right.z);
    const PatchCorner middle{(left.x + right.x) / 2, (left.z + right.z) / 2};
    int variance = std::abs(getHSample(middle.x, middle.z) - ((hL + hR) >> 1));
    variance = std::max(variance, calcVariance(middle, apex, left, 2 * node, buffer, count));
    variance = std::max(variance, calcVariance(middle, right, apex, 2 * node + 1, buffer, count));
    buffer[node] = static_cast<std::uint8_t>(variance >> 8);
    return variance;
}

int BinTriPatch::calcIsUnderWater(int waterLevel, int seaFloorLevel) {
    const int n = Base::mPatchSize - 1;
    bool below = false, above = false;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const int height = static_cast<int>(Base::mYScale * static_cast<float>(getHSample(x, z)));
            below = below || height <= waterLevel;
            above = above || height >= seaFloorLevel;
        }
    // The sea floor is tested first: a patch wholly below it gets that state even if it also
    // reaches the water.
    mWaterState = !above ? PWSUnderSeaFloor : below ? PWSReachesWater : PWSDry;
    return mWaterState;
}

bool BinTriPatch::calcBoundingBox() {
    const int n = Base::mPatchSize - 1;
    float maxY = 0;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            maxY = std::max(maxY, Base::mYOverXZScale * static_cast<float>(getHSample(x, z)));
    mBoundingBox.mMin.set(0, 0, 0);
    mBoundingBox.mMax.set(static_cast<float>(n), maxY, static_cast<float>(n));
    mBoundingBox.mRadiiStale = true;
    return true;
}

}  // namespace quor::tal2::geom
