/*
 * Holds the tree's storage and the state its queries share, and answers which faces a segment may
 * run against. Nodes and face lists live in two growing arrays and refer to each other by index,
 * because growth can move the elements. A query takes a fresh number from beginQuery, walks down
 * from the root with an explicit stack and stamps each face it meets with that number, so a face
 * listed in several leaves is collected once.
 */
#include "geom/collision/Bsp.h"

namespace quor::tal2::geom {

namespace {

// The shared query state.
std::uint32_t gQueryNumber = 0;
std::uint64_t gTotalCheckedFaces = 0;
std::vector<std::int32_t> gQueryStack;

// A point exactly on the plane counts as in front, the same rule by which the build sorts corners.
bool inFront(const BspNode& node, const Vec3& p) { return (p - node.mPlanePoint).dot(node.mPlaneNormal) >= 0.0f; }

}  // namespace

std::uint32_t Bsp::beginQuery() {
    // Stamp 0 belongs to faces no query has collected yet, so the number skips it when it wraps.
    if (++gQueryNumber == 0)
        gQueryNumber = 1;
    return gQueryNumber;
}

std::vector<Bsp::WalkSpan>& Bsp::walkStack() {
    static std::vector<WalkSpan> stack;
    return stack;
}

void Bsp::addCheckedFaces(std::uint64_t count) { gTotalCheckedFaces += count; }

Bsp::Bsp() { destroy(); }

std::uint64_t Bsp::getTotalCheckedFaces() { return gTotalCheckedFaces; }

void Bsp::resetTotalCheckedFaces() { gTotalCheckedFaces = 0; }

std::uint32_t Bsp::getQueryNumber() { return gQueryNumber; }

// Leaves one empty root, so that mNodes[0] exists even in an empty tree.
void Bsp::destroy() {
    mNodes.assign(1, BspNode());
    mFaces.clear();
    mFaceLists.clear();
    mFaceListTotal = 0;
    mLoaded = false;
}

// Returns an offset, not a pointer, since a later call may move the pool. With 12 entries in the
// pool, a request for 5 returns 12 and leaves 17.
std::uint32_t Bsp::allocateNewFaceList(std::uint32_t count) {
    const auto first = static_cast<std::uint32_t>(mFaceLists.size());
    mFaceLists.resize(mFaceLists.size() + count);
    mFaceListTotal += count;
    return first;
}

std::int32_t Bsp::allocateNewBspNode(const std::vector<std::uint32_t>& faces) {
    BspNode node;
    node.mCount = static_cast<std::uint32_t>(faces.size());
    node.mFirst = allocateNewFaceList(node.mCount);
    std::copy(faces.begin(), faces.end(), mFaceLists.begin() + node.mFirst);
    mNodes.push_back(node);
    return static_cast<std::int32_t>(mNodes.size() - 1);
}

// Stops at the first node where some end lies on the other side from the start, or at the leaf
// they all reach together.
std::int32_t Bsp::findPartingNode(const Vec3& start, const Vec3* ends, std::size_t count) const {
    std::int32_t at = 0;
    while (mNodes[at].mCount == 0) {
        const BspNode& node = mNodes[at];
        // The sides as the walk works them out, so that the walks below take the same turns.
        const bool startFront = (start - node.mPlanePoint).dot(node.mPlaneNormal) >= 0.0f;
        for (std::size_t i = 0; i < count; ++i)
            if (((ends[i] - node.mPlanePoint).dot(node.mPlaneNormal) >= 0.0f) != startFront)
                return at;
        at = startFront ? node.mFront : node.mBack;
        if (at < 0)
            return -1;
    }
    return at;
}

bool Bsp::getCollidingFaces(std::vector<const BspFace*>& result, const Vec3& start, const Vec3& end) {
    beginQuery();
    const Vec3 direction = end - start;
    gQueryStack.assign(1, 0);
    while (!gQueryStack.empty()) {
        const BspNode& node = mNodes[gQueryStack.back()];
        gQueryStack.pop_back();
        if (node.mCount > 0) {
            const std::uint32_t* list = getFaceList(node);
            for (std::uint32_t i = 0; i < node.mCount; ++i) {
                BspFace& face = mFaces[list[i]];
                if (face.mStamp == gQueryNumber)
                    continue;
                // Stamped before the facing test, so a face that fails it is not tested again in
                // another leaf.
                face.mStamp = gQueryNumber;
                // Only faces turned against the segment pass; one parallel to it gives 0 and is
                // left out, and so is every face for a segment of zero length.
                if (face.mNormal.dot(direction) < 0.0f)
                    result.push_back(&face);
            }
            continue;
        }
        // Whole end points are tested at each node, without clipping the segment. With the start
        // in front and the end behind, both children are visited, the front one first.
        const bool startFront = inFront(node, start);
        const bool endFront = inFront(node, end);
        // Depth first, front before back: the back child waits below the front one on the stack.
        if ((!startFront || !endFront) && node.mBack >= 0)
            gQueryStack.push_back(node.mBack);
        if ((startFront || endFront) && node.mFront >= 0)
            gQueryStack.push_back(node.mFront);
    }
    gTotalCheckedFaces += result.size();
    return true;
}

}  // namespace quor::tal2::geom
