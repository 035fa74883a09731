#pragma once
// The ROAM terrain's building blocks: the scale state every terrain routine reads (one set for the
// program: one ROAM terrain exists at a time), the per-frame pool of triangle nodes, and the triangle
// node with its crack-free splits. Coordinates are in height-map samples.
#include <cstdint>

namespace quor::tal2::geom {

// One right isosceles triangle of a bin-triangle tree; a leaf while it has no children.
struct BinTree {
    BinTree* mBaseNeighbor;   // across the hypotenuse
    BinTree* mLeftNeighbor;   // across the left leg
    BinTree* mRightNeighbor;  // across the right leg
    BinTree* mLeftChild;
    BinTree* mRightChild;
    // 0 outside the view, 1 partly inside, 3 wholly inside.
    std::uint8_t mCullState;
    // Geomorph factor (0 to 1) of the vertex a split adds.
    float mMorph;
    // Where the triangle's indexes went in the last draw.
    std::uint16_t mIndexOffset;

    // A root: the given cull state and morph, no links, no children.
    void reset(std::uint8_t cullState, float morph);
    // Takes two nodes from the pool as children and links them to this node's leg neighbours; false,
    // leaving the node a leaf and every link as it was, when the pool cannot give both.
    bool split2();
    // Splits this node and its base neighbour (a coarser one first), so that no crack opens. Checks
    // that the pool holds every node the split needs before it takes any.
    void splitTriangle();
};

class Base {
public:
    static float mWorldSize;
    static int mHeightmapSize;
    static int mPatchSize;
    static int mXZShift;
    static float mYScale;
    static float mMorphRange;
    static float mXZScale;
    static float mOneOverXZScale;
    static float mYOverXZScale;
    static float mOneOverMorphRange;
    static float mWorldPatchDiagSize;

    static BinTree* mTriPool;
    static int mBinTriPoolSize;
    // Goes below the nodes a split needs when the pool runs out; the split then sets mError.
    static int mFreeBinTriCnt;
    // 1 once the pool ran out this frame: no more splitting until the next reset.
    static int mError;
    // The terrain whose pool it is; only its owner frees it.
    static const void* mPoolOwner;
    // Counts the pool's resets and replacements: nodes taken since the count last changed are still valid.
    static unsigned int mPoolGeneration;

    // mXZScale and the values derived from it, from mWorldSize, mHeightmapSize and mYScale.
    static void calcScales();

    static bool initBinTriPool(int count, const void* owner);
    static void resetBinTriPool();
    // Frees the pool when owner made it.
    static void releaseBinTriPool(const void* owner);
    // The next node, or null (mError set) when the pool holds fewer than needed nodes.
    static BinTree* allocBinTri();
    // Whether count more nodes can be taken; sets mError when not.
    static bool reserve(int count);
};

}  // namespace quor::tal2::geom
