#pragma once
// One square patch of the ROAM terrain's height map: its two root triangles, their variance trees (how
// far the height map departs from each triangle of the implicit tree, in the high byte of the raw
// difference), its water classification, colour texture and bounding box. A static patch owns what its
// pointers hold (the terrain frees it); a dynamic patch, drawn for one frame, shares its static patch's
// trees and texture and takes its roots from the node pool.
#include "core/BoundingBox.h"
#include "geom/terrain/roam/RoamBase.h"

#include <cstdint>

namespace quor::tal2::rend {
class ITexture2D;
}

namespace quor::tal2::geom {

// A triangle corner relative to the patch origin, in samples.
struct PatchCorner {
    int x, z;
};

enum PatchWaterState : int { PWSUnderSeaFloor = 1, PWSReachesWater = 2, PWSDry = 3 };

class BinTriPatch {
public:
    BinTriPatch();

    // The raw height of the sample at the patch origin plus (x, z).
    int getHSample(int x, int z) const;
    // Fills both variance trees, from node 1 to count - 1.
    void calcVarianceTree(int count);
    // The variance of the triangle (apex, left end, right end) as node of the tree in buffer; stores the
    // high byte of it and of each descendant below count.
    int calcVariance(PatchCorner apex, PatchCorner left, PatchCorner right, int node, std::uint8_t* buffer, int count);
    // Classifies the patch's own samples (not the last row and column it shares) against the water and
    // the sea floor, in world units; stores and returns the state.
    int calcIsUnderWater(int waterLevel, int seaFloorLevel);
    // (0, 0, 0) to (N, the highest sample in sample units, N) relative to the origin.
    bool calcBoundingBox();

    BinTree* mLeftRoot = nullptr;
    BinTree* mRightRoot = nullptr;
    std::uint8_t* mVarianceLeft = nullptr;
    std::uint8_t* mVarianceRight = nullptr;
    int mGridX = 0, mGridZ = 0;
    rend::ITexture2D* mTexture;
    int mWaterState = PWSDry;
    int mOriginX = 0, mOriginZ = 0;
    // The colour texture's detail: 0 keeps it at full detail.
    float mLodDistance = 0;
    LocalBoundingBox mBoundingBox;
};

}  // namespace quor::tal2::geom
