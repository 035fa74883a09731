/*
 * Keeps the scales and the node pool that the whole program shares, and splits triangles without
 * opening cracks. Derived scales are stored, so calcScales must run again after one of its inputs
 * changes. Nodes are taken from the top of one array by lowering mFreeBinTriCnt and are not given
 * back singly; resetBinTriPool reclaims them together, after which older node pointers are stale.
 * splitTriangle reserves nodes, lets split2 take and link them, then joins the children across the
 * split hypotenuse.
 */
#include "geom/terrain/roam/RoamBase.h"

#include <cmath>
#include <new>

namespace quor::tal2::geom {

float Base::mWorldSize = 4096.0f;
int Base::mHeightmapSize = 512;
int Base::mPatchSize = 65;
int Base::mXZShift = 3;
float Base::mYScale = 1.0f;
float Base::mMorphRange = 0.001f;
float Base::mXZScale = 8.0f;
float Base::mOneOverXZScale = 0.125f;
float Base::mYOverXZScale = 0.125f;
float Base::mOneOverMorphRange = 1000.0f;
float Base::mWorldPatchDiagSize = 4096.0f / 65 * 1.4142134f;
BinTree* Base::mTriPool = nullptr;
int Base::mBinTriPoolSize = 0;
int Base::mFreeBinTriCnt = 0;
int Base::mError = 0;
const void* Base::mPoolOwner = nullptr;
unsigned int Base::mPoolGeneration = 0;

void Base::calcScales() {
    mXZScale = mWorldSize / static_cast<float>(mHeightmapSize);
    mXZShift = 0;
    const int whole = static_cast<int>(mXZScale);
    // Finds the smallest shift whose power of two reaches the whole part of the scale: 8 gives 3,
    // 5 also gives 3, and 0 or 1 gives 0.
    while (mXZShift < 30 && (1 << mXZShift) < whole)
        ++mXZShift;
    mOneOverXZScale = 1.0f / mXZScale;
    mYOverXZScale = mYScale / mXZScale;
    mOneOverMorphRange = 1.0f / mMorphRange;
    mWorldPatchDiagSize = mWorldSize / static_cast<float>(mPatchSize) * 1.4142134f;
}

bool Base::initBinTriPool(int count, const void* owner) {
    if (count <= 0)
        return false;
    // The new array comes before the old one goes, so a failure leaves the current pool and its
    // owner untouched. After success mFreeBinTriCnt is still 0: resetBinTriPool has to run before
    // a node can be taken.
    auto* pool = new (std::nothrow) BinTree[static_cast<std::size_t>(count)];
    if (!pool)
        return false;
    releaseBinTriPool(mPoolOwner);
    mTriPool = pool;
    mBinTriPoolSize = count;
    ++mPoolGeneration;
    mPoolOwner = owner;
    return true;
}

void Base::resetBinTriPool() {
    mFreeBinTriCnt = mBinTriPoolSize;
    mError = 0;
    ++mPoolGeneration;
}

void Base::releaseBinTriPool(const void* owner) {
    if (owner != mPoolOwner || !mTriPool)
        return;
    delete[] mTriPool;
    mTriPool = nullptr;
    mBinTriPoolSize = 0;
    mFreeBinTriCnt = 0;
    mPoolOwner = nullptr;
    ++mPoolGeneration;
}

bool Base::reserve(int count) {
    if (mFreeBinTriCnt >= count)
        return true;
    mError = 1;
    return false;
}

BinTree* Base::allocBinTri() {
    if (!reserve(1))
        return nullptr;
    // The node still holds whatever its last use left in it, so the caller must reset it.
    return &mTriPool[--mFreeBinTriCnt];
}

void BinTree::reset(std::uint8_t cullState, float morph) {
    mBaseNeighbor = mLeftNeighbor = mRightNeighbor = nullptr;
    mLeftChild = mRightChild = nullptr;
    mCullState = cullState;
    mMorph = morph;
    mIndexOffset = 0;
}

namespace {

// In the neighbour's links, the one that points at from now points at to; when neither of the first
// two does, the third is the one.
void relink(BinTree* neighbour, BinTree* from, BinTree* to, BinTree* BinTree::*first, BinTree* BinTree::*second,
    BinTree* BinTree::*third) {
    if (!neighbour)
        return;
    if (neighbour->*first == from)
        neighbour->*first = to;
    else if (neighbour->*second == from)
        neighbour->*second = to;
    else
        neighbour->*third = to;
}

}  // namespace

bool BinTree::split2() {
    if (!Base::reserve(2))
        return false;
    BinTree* left = Base::allocBinTri();
    BinTree* right = Base::allocBinTri();
    left->reset(1, 1.0f);
    right->reset(1, 1.0f);
    // A child's hypotenuse is a leg of its parent, so the parent's leg neighbours become the
    // children's base neighbours. The links across the parent's hypotenuse stay null here for
    // splitTriangle to fill.
    left->mBaseNeighbor = mLeftNeighbor;
    relink(mLeftNeighbor, this, left, &BinTree::mBaseNeighbor, &BinTree::mLeftNeighbor, &BinTree::mRightNeighbor);
    right->mBaseNeighbor = mRightNeighbor;
    relink(mRightNeighbor, this, right, &BinTree::mBaseNeighbor, &BinTree::mRightNeighbor, &BinTree::mLeftNeighbor);
    left->mLeftNeighbor = right;
    right->mRightNeighbor = left;
    mLeftChild = left;
    mRightChild = right;
    return true;
}

void BinTree::splitTriangle() {
    if (mLeftChild)
        return;
    if (!mBaseNeighbor) {
        if (split2())
            mLeftChild->mRightNeighbor = mRightChild->mLeftNeighbor = nullptr;
        return;
    }
    if (mBaseNeighbor->mBaseNeighbor != this) {
        // Splitting the coarser neighbour relinks this node's mBaseNeighbor to one of the new
        // children, which is why the field is read again afterwards.
        mBaseNeighbor->splitTriangle();
        // The coarser neighbour could not be split: this one stays whole, so no T-junction opens.
        if (!mBaseNeighbor || mBaseNeighbor->mBaseNeighbor != this)
            return;
    }
    // Both triangles of the diamond or neither.
    if (!Base::reserve(4))
        return;
    BinTree* base = mBaseNeighbor;
    // Neither call can fail, since four nodes were reserved just before and nothing takes any in
    // between.
    split2();
    base->split2();
    mLeftChild->mRightNeighbor = base->mRightChild;
    base->mRightChild->mLeftNeighbor = mLeftChild;
    mRightChild->mLeftNeighbor = base->mLeftChild;
    base->mLeftChild->mRightNeighbor = mRightChild;
}

}  // namespace quor::tal2::geom
