// Building a tree in memory: the root's list, then splits along axis planes that balance the faces.
#include "core/Debug.h"
#include "geom/collision/Bsp.h"

#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr int kFront = 1;
constexpr int kBack = 2;
// A leaf with fewer faces is not split.
constexpr std::uint32_t kSplitFaceCount = 10;

// kFront or kBack when the three corners agree, both bits (spanning) otherwise.
int classify(const BspFace& face, const CollisionVertex* vertices, const Vec3& point, const Vec3& normal) {
    int side = 0;
    for (std::uint32_t index : face.mVertex) {
        const int vertexSide = (vertices[index].mPosition - point).dot(normal) >= 0.0f ? kFront : kBack;
        if (side != 0 && side != vertexSide)
            return kFront | kBack;
        side = vertexSide;
    }
    return side;
}

}  // namespace

bool Bsp::addFaces(const CollisionVertex* vertices, std::size_t vertexCount, const std::vector<BspFace>& faces) {
    if (mNodes[0].mCount > 0 || mNodes[0].mFront >= 0 || mNodes[0].mBack >= 0)
        return true;
    for (const BspFace& face : faces)
        for (std::uint32_t index : face.mVertex)
            if (index >= vertexCount)
                return false;
    mFaces = faces;
    BspNode& root = mNodes[0];
    root.mCount = static_cast<std::uint32_t>(faces.size());
    root.mFirst = allocateNewFaceList(root.mCount);
    for (std::uint32_t i = 0; i < root.mCount; ++i) {
        BspFace& face = mFaces[i];
        const Vec3& p0 = vertices[face.mVertex[0]].mPosition;
        const Vec3& p1 = vertices[face.mVertex[1]].mPosition;
        const Vec3& p2 = vertices[face.mVertex[2]].mPosition;
        face.mNormal.cross(p2 - p1, p1 - p0);
        face.mNormal.normalize();
        face.mStamp = 0;
        mFaceLists[root.mFirst + i] = i;
    }
    return true;
}

void Bsp::autoAddSplitPlane(const CollisionVertex* vertices, const Vec3& boxMin, const Vec3& boxMax,
    const Vec3& normal) {
    // The leaves as they are now, in depth-first order; the new children are left for the next call.
    std::vector<std::int32_t> leaves;
    std::vector<std::int32_t> stack(1, 0);
    while (!stack.empty()) {
        const std::int32_t index = stack.back();
        stack.pop_back();
        const BspNode& node = mNodes[index];
        if (node.mCount >= kSplitFaceCount) {
            leaves.push_back(index);
        } else if (node.mCount == 0) {
            if (node.mBack >= 0)
                stack.push_back(node.mBack);
            if (node.mFront >= 0)
                stack.push_back(node.mFront);
        }
    }
    for (std::int32_t leaf : leaves)
        splitLeaf(leaf, vertices, boxMin, boxMax, normal);
}

void Bsp::splitLeaf(std::int32_t index, const CollisionVertex* vertices, const Vec3& boxMin, const Vec3& boxMax,
    const Vec3& normal) {
    const std::uint32_t count = mNodes[index].mCount;
    const std::uint32_t first = mNodes[index].mFirst;
    const auto faceAt = [&](std::uint32_t i) -> const BspFace& { return mFaces[mFaceLists[first + i]]; };

    Vec3 point(normal.x == 0.0f ? 0.0f : boxMin.x, normal.y == 0.0f ? 0.0f : boxMin.y,
        normal.z == 0.0f ? 0.0f : boxMin.z);
    float bestScore = 10.0f;
    Vec3 bestPoint(0, 0, 0), bestNormal(0, 0, 0);
    // Candidates one step of the normal apart until any coordinate passes the box maximum (also those held
    // at 0). A box that is not finite, or so large that a step no longer moves the point, ends the search.
    while (true) {
        std::uint32_t front = 0, back = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            const int side = classify(faceAt(i), vertices, point, normal);
            front += (side & kFront) ? 1 : 0;
            back += (side & kBack) ? 1 : 0;
        }
        const float frontScore = std::fabs(float(front) / float(count) - 0.5f);
        if (frontScore < bestScore) {
            bestScore = frontScore;
            bestPoint = point;
            bestNormal = normal;
        }
        const float backScore = std::fabs(float(back) / float(count) - 0.5f);
        if (backScore < bestScore) {
            bestScore = backScore;
            bestPoint = point;
            bestNormal = normal;
        }
        const Vec3 next = point + normal;
        if (next == point || !(next.x <= boxMax.x && next.y <= boxMax.y && next.z <= boxMax.z))
            break;
        point = next;
    }
    if (bestScore == 10.0f)
        debugError() << "no splitplane found";

    std::vector<std::uint32_t> frontList, backList;
    for (std::uint32_t i = 0; i < count; ++i) {
        const int side = classify(faceAt(i), vertices, bestPoint, bestNormal);
        const std::uint32_t face = mFaceLists[first + i];
        if (side & kFront)
            frontList.push_back(face);
        if (side & kBack)
            backList.push_back(face);
    }
    // The new nodes may move the node array: the node is addressed by its index again afterwards.
    const std::int32_t frontChild = frontList.empty() ? -1 : allocateNewBspNode(frontList);
    const std::int32_t backChild = backList.empty() ? -1 : allocateNewBspNode(backList);
    BspNode& node = mNodes[index];
    node.mPlanePoint = bestPoint;
    node.mPlaneNormal = bestNormal;
    node.mFront = frontChild;
    node.mBack = backChild;
    node.mCount = 0;
}

}  // namespace quor::tal2::geom
