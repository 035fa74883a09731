// Building a tree in memory: the root's list, then splits along axis planes that balance the faces. The
// faces may come from a file, so the build is bounded: a split that leaves one side with every face is
// not made, a tree that would pass its node bound is refused, and a leaf's best plane is found from its
// faces' extents along the axis rather than by classifying every face against every plane.
#include "core/Debug.h"
#include "geom/collision/Bsp.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

// A leaf with fewer faces is not split.
constexpr std::uint32_t kSplitFaceCount = 10;
// Planes tried per call: a wider box is searched from its minimum this far.
constexpr std::size_t kMaxPlanes = 1 << 16;

// 0, 1 or 2 for the unit vectors along x, y and z; -1 for any other normal.
int axisOf(const Vec3& normal) {
    for (int axis = 0; axis < 3; ++axis)
        if (normal[axis] == 1.0f && normal[(axis + 1) % 3] == 0.0f && normal[(axis + 2) % 3] == 0.0f)
            return axis;
    return -1;
}

// The candidate planes' coordinates on the axis: from the box minimum (the other coordinates held at 0),
// one step of the normal apart, until any coordinate passes the box maximum (also those held at 0) or a
// step no longer moves the point. A build asks for the same planes call after call: the last ones are
// kept (trees are built on the main thread only, as they are asked).
const std::vector<float>& candidatePlanes(const Vec3& boxMin, const Vec3& boxMax, const Vec3& normal, int axis) {
    static struct {
        Vec3 boxMin, boxMax, normal;
        std::vector<float> planes;
    } last;
    if (!last.planes.empty() && last.boxMin == boxMin && last.boxMax == boxMax && last.normal == normal)
        return last.planes;
    last.boxMin = boxMin;
    last.boxMax = boxMax;
    last.normal = normal;
    last.planes.clear();
    Vec3 point(0, 0, 0);
    point[axis] = boxMin[axis];
    while (last.planes.size() < kMaxPlanes) {
        last.planes.push_back(point[axis]);
        const Vec3 next = point + normal;
        if (next == point || !(next.x <= boxMax.x && next.y <= boxMax.y && next.z <= boxMax.z))
            break;
        point = next;
    }
    return last.planes;
}

}  // namespace

bool Bsp::addFaces(const CollisionVertex* vertices, std::size_t vertexCount, const std::vector<BspFace>& faces) {
    if (mNodes[0].mCount > 0 || mNodes[0].mFront >= 0 || mNodes[0].mBack >= 0)
        return true;
    for (const BspFace& face : faces)
        for (std::uint32_t index : face.mVertex) {
            if (index >= vertexCount)
                return false;
            const Vec3& p = vertices[index].mPosition;
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                return false;
        }
    mFaces = faces;
    mBuildFailed = false;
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

bool Bsp::autoAddSplitPlane(const CollisionVertex* vertices, const Vec3& boxMin, const Vec3& boxMax,
    const Vec3& normal) {
    if (mBuildFailed)
        return false;
    const int axis = axisOf(normal);
    if (axis < 0) {
        debugError() << "BSP split along a normal that is not an axis";
        return true;
    }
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
    if (leaves.empty())
        return true;
    const std::vector<float>& planes = candidatePlanes(boxMin, boxMax, normal, axis);
    for (std::int32_t leaf : leaves)
        if (!splitLeaf(leaf, vertices, planes, axis))
            return false;
    return true;
}

bool Bsp::splitLeaf(std::int32_t index, const CollisionVertex* vertices, const std::vector<float>& planes, int axis) {
    const std::uint32_t count = mNodes[index].mCount;
    const std::uint32_t first = mNodes[index].mFirst;

    // A corner is in front of a plane when its coordinate on the axis is not below the plane's (which is
    // what (corner - point) . normal >= 0 gives for finite corners): a face has front corners while its
    // highest corner is not below the plane, and back corners while its lowest is below it.
    std::vector<float> lows(count), highs(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const BspFace& face = mFaces[mFaceLists[first + i]];
        const float a = vertices[face.mVertex[0]].mPosition[axis];
        const float b = vertices[face.mVertex[1]].mPosition[axis];
        const float c = vertices[face.mVertex[2]].mPosition[axis];
        lows[i] = std::min({a, b, c});
        highs[i] = std::max({a, b, c});
    }
    const std::vector<float> faceLows = lows, faceHighs = highs;
    std::sort(lows.begin(), lows.end());
    std::sort(highs.begin(), highs.end());

    // The counts change only at the first plane past a corner: those planes start every run of equal
    // scores, and of equal scores the earlier plane wins. Planes not past the lowest corner have every face
    // in front, planes past the highest every face behind: they can never split the leaf.
    std::vector<std::size_t> starts;
    for (const std::vector<float>* corners : {&lows, &highs})
        for (float corner : *corners)
            starts.push_back(std::upper_bound(planes.begin(), planes.end(), corner) - planes.begin());
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());

    float bestScore = 10.0f;
    float bestPlane = 0.0f;
    std::size_t below = 0, behind = 0;  // faces whose highest corner, and whose lowest, lie below the plane
    for (std::size_t start : starts) {
        if (start >= planes.size())
            break;
        const float plane = planes[start];
        while (below < count && highs[below] < plane)
            ++below;
        while (behind < count && lows[behind] < plane)
            ++behind;
        const float frontScore = std::fabs(float(count - below) / float(count) - 0.5f);
        const float backScore = std::fabs(float(behind) / float(count) - 0.5f);
        for (float score : {frontScore, backScore})
            if (score < bestScore) {
                bestScore = score;
                bestPlane = plane;
            }
    }

    if (bestScore == 10.0f)
        return true;  // no plane between its corners
    std::vector<std::uint32_t> frontList, backList;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t face = mFaceLists[first + i];
        if (!(faceHighs[i] < bestPlane))
            frontList.push_back(face);
        if (faceLows[i] < bestPlane)
            backList.push_back(face);
    }
    // Faces spanning the plane go to both sides: a side that kept them all would be split again and
    // again without end. The leaf stays as it is.
    if (frontList.size() == count || backList.size() == count)
        return true;
    if (getNodeCount() + 2 > maxNodeCount(mFaces.size())) {
        debugError() << "BSP of " << mFaces.size() << " faces refused: it would need more than "
                     << maxNodeCount(mFaces.size()) << " nodes";
        mBuildFailed = true;
        return false;
    }
    // The new nodes may move the node array: the node is addressed by its index again afterwards.
    const std::int32_t frontChild = allocateNewBspNode(frontList);
    const std::int32_t backChild = allocateNewBspNode(backList);
    BspNode& node = mNodes[index];
    node.mPlanePoint = Vec3(0, 0, 0);
    node.mPlanePoint[axis] = bestPlane;
    node.mPlaneNormal = Vec3(0, 0, 0);
    node.mPlaneNormal[axis] = 1.0f;
    node.mFront = frontChild;
    node.mBack = backChild;
    node.mCount = 0;
    return true;
}

}  // namespace quor::tal2::geom
